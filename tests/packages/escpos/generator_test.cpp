#include "packages/escpos/generator.h"
#include "printer_dump.h"

#include <QImage>
#include <iconv.h>
#include <algorithm>
#include <string>
#include <gtest/gtest.h>

namespace {

QByteArray B(std::initializer_list<int> v)
{
    QByteArray b;
    for (int x : v)
        b.append(char(x));
    return b;
}

int countCommand(const QByteArray &bytes, const QString &command)
{
    int n = 0;
    for (const auto &item : PrinterDump::parseEscPos(bytes))
        n += item.command == command;
    return n;
}

PosStyles sized(int width, int height)
{
    PosStyles s;
    s.width = width;
    s.height = height;
    return s;
}

} // namespace

TEST(EscPosGenerator, StyleCommandsCarrySizeAlignAndBold)
{
    const Generator g(PaperSize::mm80());
    struct Case { int w, h, n; } cases[] = {{2, 2, 17}, {2, 1, 16}, {1, 2, 1}, {1, 1, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(g.setStyles(sized(c.w, c.h)), B({27, 97, 48, 27, 69, 0, 27, 77, 0, 29, 33, c.n})) << c.w << "x" << c.h;
    PosStyles bold;
    bold.bold = true;
    bold.align = PosAlign::right;
    EXPECT_EQ(g.setStyles(bold), B({27, 97, 50, 27, 69, 1, 27, 77, 0, 29, 33, 0}));
}

TEST(EscPosGenerator, PlainTextIsPositionStylesBytesAndLineFeed)
{
    const Generator g(PaperSize::mm80());
    EXPECT_EQ(g.text(QStringLiteral("abc")),
              B({27, 36, 0, 0, 27, 97, 48, 27, 69, 0, 27, 77, 0, 29, 33, 0, 97, 98, 99, 10}));
}

TEST(EscPosGenerator, LatinTextWrapsAfterTheLastBreakThatFits)
{
    const Generator g(PaperSize::mm58());
    const QString forty = QStringLiteral("aaaa bbbb cccc dddd eeee ffff gggg hhhhh");
    ASSERT_EQ(forty.size(), 40);
    EXPECT_EQ(PrinterDump::escPosTexts(g.text(forty, false, sized(2, 1))),
              (QStringList{"aaaa bbbb cccc ", "dddd eeee ffff ", "gggg hhhhh"}));
    // A word longer than the line is cut inside the word.
    EXPECT_EQ(PrinterDump::escPosTexts(g.text(QStringLiteral("abcdefghijklmnopqrstu"), false, sized(2, 1))),
              (QStringList{"abcdefghijklmnop", "qrstu"}));
}

TEST(EscPosGenerator, ChineseTextWrapsByDoubleWidth)
{
    const Generator g(PaperSize::mm58());
    const QString twenty = QString(20, QChar(0x4E2D));
    const auto lines = PrinterDump::escPosTexts(g.text(twenty, true));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QString(16, QChar(0x4E2D)));
    EXPECT_EQ(lines[1], QString(4, QChar(0x4E2D)));
    // Mixed text is split into Chinese and Latin runs, each with its own style commands.
    const QByteArray mixed = g.text(QStringLiteral("合计Total"), true);
    EXPECT_EQ(PrinterDump::escPosTexts(mixed), (QStringList{"合计", "Total"}));
    EXPECT_EQ(countCommand(mixed, "GS !"), 2);
}

TEST(EscPosGenerator, EncodingReplacesWhatGbkLacksAndDropsControls)
{
    struct Case { QString in; QByteArray out; } cases[] = {
        {QStringLiteral("€5"), B({128, '5'})},
        {QStringLiteral("a\u0E01b"), QByteArray("a b")},               // Thai: not in GBK
        {QString::fromUcs4(U"x\U0001F600y"), QByteArray("x  y")},      // emoji: two code units
        {QStringLiteral("it\u2019s \u00BBok\u00A0\u2022"), QByteArray("it's \"ok .")},
        {QStringLiteral("\u20A6100"), QByteArray("NGN 100")},
        {QStringLiteral("A\x1b@B\x1d" "V\x00" "C"), QByteArray("A@BVC")}, // control bytes never reach the printer
        {QStringLiteral("中"), QByteArray("\xd6\xd0")},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(GbkCodec::encodeText(c.in), c.out) << c.in.toStdString();
        // The layout measures text without encoding it: the measure must be the encoding's size.
        EXPECT_EQ(GbkCodec::encodedSize(c.in), c.out.size()) << c.in.toStdString();
        qsizetype units = 0;
        for (QChar ch : c.in)
            units += GbkCodec::unitSize(ch.unicode());
        EXPECT_EQ(units, c.out.size()) << c.in.toStdString();
    }
    EXPECT_TRUE(GbkCodec::isGBKCharacter(QStringLiteral("中")));
    EXPECT_TRUE(GbkCodec::isGBKCharacter(QStringLiteral("a")));
    EXPECT_FALSE(GbkCodec::isGBKCharacter(QStringLiteral("ab")));
    EXPECT_FALSE(GbkCodec::isGBKCharacter(QStringLiteral("\u0E01")));
}

// The codec's table, made in one conversion of the whole plane, holds for every code unit the bytes
// the converter gives that unit alone (none where it gives none, or more than two).
TEST(EscPosGenerator, GbkTableHoldsTheConvertersBytesOfEveryUnit)
{
    iconv_t cd = iconv_open("GBK", "UTF-16LE");
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
    int encodable = 0;
    int differing = 0;
    for (unsigned u = 0; u < 0x10000; ++u) {
        QByteArray expected;
        if (u < 0xD800 || u > 0xDFFF) {
            char in[2] = {char(u & 0xFF), char(u >> 8)};
            char out[8];
            char *inp = in;
            char *outp = out;
            size_t inLeft = 2;
            size_t outLeft = sizeof out;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            if (iconv(cd, &inp, &inLeft, &outp, &outLeft) != size_t(-1) && sizeof out - outLeft <= 2)
                expected = QByteArray(out, qsizetype(sizeof out - outLeft));
        }
        encodable += expected.isEmpty() ? 0 : 1;
        const QByteArray actual = GbkCodec::encodeUnit(char16_t(u));
        if (actual != expected && ++differing <= 5)
            ADD_FAILURE() << "unit " << std::hex << u << ": " << actual.toHex().toStdString() << " instead of "
                          << expected.toHex().toStdString();
    }
    iconv_close(cd);
    EXPECT_EQ(differing, 0);
    EXPECT_GT(encodable, 20000); // GBK's characters, not an empty table
}

TEST(EscPosGenerator, AbsoluteRowContinuesTooLongColumnsInASecondRow)
{
    const Generator g(PaperSize::mm80());
    const QList<PosColumn> cols = {PosColumn({}, QStringLiteral("Item"), 6),
                                   PosColumn({}, QStringLiteral("1234567890123"), 3),
                                   PosColumn({}, QStringLiteral("9.00"), 3)};
    const QByteArray out = g.row(cols);
    EXPECT_EQ(PrinterDump::escPosTexts(out), (QStringList{"Item", "12345678901", "9.00", " ", "23", " "}));
    EXPECT_EQ(countCommand(out, "LF"), 2);
    // Column starts: 0, 6 x 558 / 12 - 1 = 278, 9 x 558 / 12 - 1 = 417.5 (rounded up to 418).
    QList<int> positions;
    for (const auto &item : PrinterDump::parseEscPos(out))
        if (item.command == "ESC $")
            positions << uchar(item.raw[2]) + 256 * uchar(item.raw[3]);
    EXPECT_EQ(positions, (QList<int>{0, 278, 418, 0, 278, 418}));
}

TEST(EscPosGenerator, RightAndCenterColumnsAlignOnTheirRightEdge)
{
    const Generator g(PaperSize::mm80());
    PosStyles right;
    right.align = PosAlign::right;
    PosStyles center;
    center.align = PosAlign::center;
    const QByteArray out = g.row({PosColumn(center, QStringLiteral("ab"), 8), PosColumn(right, QStringLiteral("12.00"), 4)});
    QList<int> positions;
    for (const auto &item : PrinterDump::parseEscPos(out))
        if (item.command == "ESC $")
            positions << uchar(item.raw[2]) + 256 * uchar(item.raw[3]);
    // center: 0 + (371 - 4 - 0) / 2 - 2 x 11.625 / 2 = 171.875; right: 557 - 4 - 5 x 11.625 = 494.875
    EXPECT_EQ(positions, (QList<int>{172, 495}));
}

TEST(EscPosGenerator, RowRefusesBadWidthsAndPrintsEmptyCellsAsBlanks)
{
    const Generator g(PaperSize::mm80());
    try {
        g.row({PosColumn({}, "a", 6), PosColumn({}, "b", 5)});
        FAIL() << "expected an error";
    } catch (const EscPosError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Total columns width must be equal to 12"));
    }
    try {
        PosColumn({}, "a", 13);
        FAIL() << "expected an error";
    } catch (const EscPosError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Column width must be between 1..12"));
    }
    const QByteArray out = g.row({PosColumn({}, QString(), 8), PosColumn({}, QStringLiteral("1"), 4)});
    EXPECT_EQ(PrinterDump::escPosTexts(out), (QStringList{" ", "1"}));
}

TEST(EscPosGenerator, PaddedRowSharesTheLineByColumnCount)
{
    const Generator g80(PaperSize::mm80());
    const QByteArray two = g80.rowWithSpaces({PosColumn({}, QStringLiteral("Cola"), 8), PosColumn({}, QStringLiteral("x2"), 4)});
    EXPECT_EQ(PrinterDump::escPosTexts(two), QStringList{QStringLiteral("Cola") + QString(20, ' ') + QStringLiteral("x2") + QString(22, ' ')});

    const Generator g58(PaperSize::mm58());
    PosStyles right;
    right.align = PosAlign::right;
    const QList<PosColumn> five = {PosColumn({}, "Name", 4), PosColumn({}, "1", 2), PosColumn(right, "2", 2),
                                   PosColumn({}, "3", 2), PosColumn({}, "4", 2)};
    // 10 characters for the first column, 5 for each other.
    EXPECT_EQ(PrinterDump::escPosTexts(g58.rowWithSpaces(five)), QStringList{"Name      1        23    4    "});
}

TEST(EscPosGenerator, PaddedRowWrapsLongCells)
{
    const Generator g(PaperSize::mm58());
    // 16 characters per column; a piece holds up to 15 and the row gets as many lines as needed.
    const QByteArray wrapped = g.rowWithSpaces({PosColumn({}, QStringLiteral("Cola"), 8),
                                                PosColumn({}, QStringLiteral("abcdefghijklmnopqrst"), 4)});
    EXPECT_EQ(PrinterDump::escPosTexts(wrapped), (QStringList{QStringLiteral("Cola") + QString(12, ' ') + QStringLiteral("abcdefghijklmno "),
                                           QString(16, ' ') + QStringLiteral("pqrst") + QString(11, ' ')}));
    // A first cell wider than its share prints alone; the row follows with that cell blank.
    const QByteArray alone = g.rowWithSpaces({PosColumn({}, QStringLiteral("红烧牛肉面加大份量足"), 8),
                                              PosColumn({}, QStringLiteral("x1"), 4)});
    EXPECT_EQ(PrinterDump::escPosTexts(alone), (QStringList{QStringLiteral("红烧牛肉面加大份量足"),
                                         QString(16, ' ') + QStringLiteral("x1") + QString(14, ' ')}));
}

TEST(EscPosGenerator, BarcodeIsCentredCode128WithCountedData)
{
    const Generator g(PaperSize::mm80());
    const QByteArray out = g.barcode(Barcode::code128(QStringLiteral("{B123")), 3);
    EXPECT_EQ(out, B({27, 97, 49, 27, 69, 0, 27, 77, 0, 29, 33, 0, 29, 72, 2, 29, 102, 0, 29, 119, 3, 29, 104, 162,
                      29, 107, 73, 5, '{', 'B', '1', '2', '3'}));
    EXPECT_THROW(Barcode::code128(QStringLiteral("1")), EscPosError);
}

TEST(EscPosGenerator, BitImageIsSentIn24DotBands)
{
    const Generator g(PaperSize::mm80());
    QImage img(100, 50, QImage::Format_RGB32);
    img.fill(Qt::white);
    img.setPixel(0, 0, qRgb(0, 0, 0));
    const auto items = PrinterDump::parseEscPos(g.image(img));
    QList<PrinterDump::Item> bands;
    for (const auto &i : items)
        if (i.command == "ESC *")
            bands << i;
    ASSERT_EQ(bands.size(), 3);
    for (const auto &b : bands) {
        EXPECT_EQ(b.raw.left(5), B({27, 42, 33, 100, 0}));
        EXPECT_EQ(b.raw.size(), 5 + 300);
    }
    // The top-left black pixel is the first column's top bit; nothing else is set.
    EXPECT_EQ(uchar(bands[0].raw[5]), 0x80);
    EXPECT_EQ(bands[0].raw.mid(6).count('\0'), 299);
    EXPECT_EQ(items.first().command, "ESC a");
    EXPECT_EQ(items.last().command, "ESC 2");
}

TEST(EscPosGenerator, GreyAndColourPicturesOfTheSamePixelsGiveTheSameBitImage)
{
    // Every grey level, both sides of the dot threshold, in pictures whose heights fill a band,
    // end one short of it and leave a band almost empty; rows all different, or equal in runs
    // that cross the bands' edges.
    const Generator g(PaperSize::mm80());
    const struct {
        QSize size;
        int equalRows;
    } cases[] = {{QSize(256, 24), 1}, {QSize(256, 23), 1}, {QSize(37, 25), 1}, {QSize(1, 1), 1},
                 {QSize(40, 50), 5}, {QSize(33, 48), 7}, {QSize(20, 30), 30}};
    for (const auto &c : cases) {
        QImage grey(c.size, QImage::Format_Grayscale8);
        for (int y = 0; y < c.size.height(); ++y)
            for (int x = 0; x < c.size.width(); ++x)
                grey.scanLine(y)[x] = uchar((x * 7 + (y / c.equalRows) * 13) % 256);
        const QByteArray fromGrey = g.image(grey);
        const std::string name = std::to_string(c.size.width()) + "x" + std::to_string(c.size.height()) + " runs of "
            + std::to_string(c.equalRows);
        EXPECT_EQ(fromGrey, g.image(grey.convertToFormat(QImage::Format_RGB32))) << name;
        EXPECT_EQ(fromGrey, g.image(grey.convertToFormat(QImage::Format_ARGB32))) << name;
    }
    // Level 127 prints a dot, level 128 does not.
    QImage edge(2, 1, QImage::Format_Grayscale8);
    edge.scanLine(0)[0] = 127;
    edge.scanLine(0)[1] = 128;
    const auto bands = PrinterDump::parseEscPos(g.image(edge));
    const auto band = std::find_if(bands.begin(), bands.end(), [](const auto &i) { return i.command == "ESC *"; });
    ASSERT_NE(band, bands.end());
    EXPECT_EQ(band->raw.mid(5), B({0x80, 0, 0, 0, 0, 0}));
}

TEST(EscPosGenerator, RasterImagePadsRowsToWholeBytes)
{
    const Generator g(PaperSize::mm58());
    QImage img(370, 2, QImage::Format_RGB32);
    img.fill(Qt::black);
    const QByteArray out = g.imageRasterPic(img);
    EXPECT_EQ(out.left(8), B({29, 118, 48, 0, 47, 0, 2, 0}));
    ASSERT_EQ(out.size(), 8 + 47 * 2);
    EXPECT_EQ(uchar(out[8 + 46]), 0xC0); // 2 dots, then 6 zero padding bits
    EXPECT_EQ(uchar(out[8]), 0xFF);
}

TEST(EscPosGenerator, SmallCommands)
{
    const Generator g(PaperSize::mm80());
    EXPECT_EQ(Generator::_intLowHigh(560), B({48, 2}));
    EXPECT_THROW(Generator::_intLowHigh(-1), EscPosError);
    EXPECT_EQ(g.cut(PosCutMode::partial), B({10, 10, 10, 10, 13, 29, 86, 49}));
    EXPECT_EQ(g.cut(), B({10, 10, 10, 10, 13, 29, 86, 48}));
    EXPECT_EQ(g.drawer(), B({27, 112, 48, 51, 48}));
    EXPECT_EQ(g.xyBeep(), B({27, 66, 3, 2}));
    EXPECT_EQ(g.emptyLines(2), B({10, 10}));
    EXPECT_TRUE(g.emptyLines(0).isEmpty());
    EXPECT_EQ(g.resetPic(), B({27, 64}));
}

TEST(EscPosGenerator, WordBoundaries)
{
    EXPECT_EQ(Generator::_findWordBoundary(QString(), 5), 0);
    EXPECT_EQ(Generator::_findWordBoundary(QStringLiteral("ab cd"), 5), 5);
    EXPECT_EQ(Generator::_findWordBoundary(QStringLiteral("ab,cdef"), 5), 3);
    EXPECT_EQ(Generator::_findWordBoundary(QStringLiteral("abcdefg"), 0), 1);
    EXPECT_EQ(Generator::_findWordBoundaryMixed(QStringLiteral("中文 abc"), 6), 3);
    EXPECT_EQ(Generator::_findWordBoundaryMixed(QStringLiteral("中文中文"), 5), 2);
    EXPECT_EQ(Generator::_findWordBoundaryMixed(QStringLiteral("中"), 1), 1);
}
