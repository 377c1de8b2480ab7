/*
 * Checks the TSPL commands built for label printers by comparing exact command text, dot positions
 * and line counts. Whole jobs go through PrinterUtils by way of label(), and lines() and content()
 * cut the resulting bytes into readable commands; other cases call TSPLGenerator directly. The
 * vertical print position lives in the TSPLUtils singleton, not in the generator, so calls within
 * a case build on one another and their order matters. A case counts on a new generator starting
 * again at y 12. Positions are in dots, 8 to the millimetre.
 */
#include "log_capture.h"
#include "print_job_builder.h"
#include "printer_dump.h"
#include "pub/printer/printer_utils.h"
#include "pub/printer/tspl/tspl_generator.h"
#include "pub/printer/tspl/tspl_utils.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

using namespace PrintJobBuilder;

namespace {

// The defaults describe a 40 x 30 mm label, which the expected positions below rest on. Offsets
// are given in millimetres and come out as dots in REFERENCE.
PrinterDevice labelPrinter(const QString &paper = QStringLiteral("3"), const QString &direction = QStringLiteral("0"),
                           qint64 offsetX = 0, qint64 offsetY = 0)
{
    PrinterDevice d;
    d.printType = QStringLiteral("1");
    d.connectType = QStringLiteral("1");
    d.paperWidth = paper;
    d.direction = direction;
    d.offsetX = offsetX;
    d.offsetY = offsetY;
    return d;
}

// Cuts the stream at LF and drops the CR and the empty piece after the last line end. The space
// before CR LF stays, which is why expected commands end in a blank. Decoding from GBK lets
// Chinese text be compared as text. It does not suit BITMAP data, whose raster may hold an LF
// byte.
QStringList lines(const QByteArray &bytes)
{
    QStringList out;
    for (const QByteArray &l : bytes.split('\n'))
        if (!l.isEmpty())
            out << PrinterDump::decodeGbk(l.endsWith('\r') ? l.chopped(1) : l);
    return out;
}

QByteArray label(const PrintContent &job, const PrinterDevice &device = labelPrinter())
{
    // Blocks until the coroutine is done. A job must give exactly one package; otherwise the
    // failure is recorded and an empty array returned, since a fatal ASSERT cannot stand in a
    // function that returns a value.
    auto r = QCoro::waitFor(PrinterUtils::instance().generatorTSPLCommand(job, device));
    EXPECT_TRUE(r.has_value() && r->size() == 1);
    return r && !r->isEmpty() ? r->first() : QByteArray();
}

// The content lines between the seven setup lines and PRINT / EOP.
QStringList content(const QByteArray &bytes)
{
    const QStringList all = lines(bytes);
    return all.mid(7, all.size() - 9);
}

} // namespace

TEST(TsplLabel, HeaderAndFooterFrameEveryLabel)
{
    const QByteArray out = label(job({}));
    // Compared as raw bytes, so the blank before CR LF and the order of the setup lines are held
    // too. A job without rows still gets the full frame.
    EXPECT_EQ(out, QByteArray("SIZE 40 mm,30 mm \r\nGAP 2 mm,0 mm \r\nREFERENCE 0,0 \r\nDIRECTION 0 \r\n"
                              "SPEED 3 \r\nBEEP  \r\nCLS  \r\nPRINT 1,1 \r\nEOP  \r\n"));
    // Offsets of 2 mm and 1 mm become 2 x 8 = 16 and 1 x 8 = 8 dots.
    EXPECT_EQ(lines(label(job({}), labelPrinter("5", "1", 2, 1))).mid(0, 4),
              (QStringList{"SIZE 50 mm,40 mm ", "GAP 2 mm,0 mm ", "REFERENCE 16,8 ", "DIRECTION 1 "}));
}

TEST(TsplLabel, PaperSizes)
{
    // Sizes are in dots: code 5 is 50 x 40 mm, so 400 x 320. The empty code and the unlisted "0"
    // fall back to 40 x 30 mm.
    struct Case { QString code; int w, h; QString name; } cases[] = {
        {"3", 320, 240, "40,30"}, {"4", 320, 480, "40,60"}, {"5", 400, 320, "50,40"},
        {"6", 320, 400, "40,50"}, {"7", 400, 240, "50,30"}, {"", 320, 240, "40,30"}, {"0", 320, 240, "40,30"}};
    for (const auto &c : cases) {
        EXPECT_EQ(PrinterUtils::getTsplPaperSizeWH(c.code), (QList<int>{c.w, c.h})) << c.code.toStdString();
        EXPECT_EQ(PrinterUtils::getTsplPaperSizeName(c.code), c.name);
    }
}

TEST(TsplLabel, LongTextWrapsAtTheRightEdge)
{
    TSPLGenerator g(TSPLProfile(TSPlPaperSize::mm40x30(), "0"));
    // A Chinese character is 24 dots wide. From x 12, eleven end at 276, while a twelfth would end
    // at 300, past the limit of 320 - 24 = 296. So 25 characters split into 11, 11 and 3, and
    // three lines of 36 dots move the cursor from 12 to 120.
    const QString wide(25, QChar(0x4E2D));
    const auto out = lines(g.text(wide, PosStyles()));
    ASSERT_EQ(out.size(), 3);
    EXPECT_EQ(out[0], QStringLiteral("TEXT 12,12,\"TSS24.BF2\",0,1,1,\"%1\" ").arg(QString(11, QChar(0x4E2D))));
    EXPECT_EQ(out[1], QStringLiteral("TEXT 12,48,\"TSS24.BF2\",0,1,1,\"%1\" ").arg(QString(11, QChar(0x4E2D))));
    EXPECT_EQ(out[2], QStringLiteral("TEXT 12,84,\"TSS24.BF2\",0,1,1,\"%1\" ").arg(QString(3, QChar(0x4E2D))));
    EXPECT_EQ(TSPLUtils::instance()._curDotsY, 120);
}

TEST(TsplLabel, AlignedLastLine)
{
    TSPLGenerator g(TSPLProfile(TSPlPaperSize::mm40x30(), "0"));
    PosStyles center;
    center.align = PosAlign::center;
    // Four characters take 96 dots, and (320 - 96) / 2 = 112.
    EXPECT_TRUE(lines(g.text(QString(4, QChar(0x4E2D)), center)).first().startsWith("TEXT 112,12,"));
    PosStyles right;
    right.align = PosAlign::right;
    // (320 - 24) - 60 + 12 = 248 for "ABCD" (4 x 12 dots, ends at x 60)
    EXPECT_TRUE(lines(g.text(QStringLiteral("ABCD"), right)).first().startsWith("TEXT 248,48,"));
    PosStyles big;
    big.width = 2;
    big.height = 2;
    EXPECT_EQ(lines(g.text(QStringLiteral("A"), big)).first(), QStringLiteral("TEXT 12,84,\"TSS24.BF2\",0,2,2,\"A\" "));
    // A line advances by its character height plus 12 dots: 24 + 12 = 36 at normal size, 48 + 12 =
    // 60 at double height.
    EXPECT_EQ(TSPLUtils::instance()._curDotsY, 84 + 60);
}

TEST(TsplLabel, BarcodeIsCentredWithItsTextBelow)
{
    TSPLGenerator g(TSPLProfile(TSPlPaperSize::mm40x30(), "0"));
    const auto out = lines(g.barcode(QStringLiteral("1234567890"), 80));
    ASSERT_EQ(out.size(), 2);
    EXPECT_EQ(out[0], QStringLiteral("BARCODE 61,12,\"128\",80,0,0,2,4,\"1234567890\" "));
    // Ten digits of 12 dots make 120, so the text starts at (320 - 120) / 2 = 100. Its y is the
    // barcode's 12 plus the height 80 plus a gap of 6.
    EXPECT_EQ(out[1], QStringLiteral("TEXT 100,98,\"TSS24.BF2\",0,1,1,\"1234567890\" "));
    EXPECT_EQ(TSPLUtils::instance()._curDotsY, 12 + 108);
    // A code too long to centre its text gets none.
    EXPECT_EQ(lines(g.barcode(QString(26, '9'), 96)).size(), 1);
    EXPECT_EQ(TSPLUtils::instance()._curDotsY, 120 + 132);
}

TEST(TsplLabel, JobBarcodeHeightFollowsLabelWidthAndTextStandsBelowIt)
{
    // A job does not set the barcode height: it is 80 dots on the 40 mm label and 96 on the 50 mm
    // one.
    const auto narrow = content(label(job({{element("barCode", "", "A1")}, {text("after")}})));
    EXPECT_TRUE(narrow[0].startsWith("BARCODE ") && narrow[0].contains(",80,"));
    // The text after the barcode starts under it, not over it.
    EXPECT_TRUE(narrow.last().startsWith("TEXT 12,120,")) << narrow.last().toStdString();
    const auto wide = content(label(job({{element("barCode", "", "A1")}}), labelPrinter("5")));
    EXPECT_TRUE(wide[0].contains(",96,"));
    // Empty data: the caption prints as text.
    EXPECT_EQ(content(label(job({{element("barCode", "", "")}}))).first(),
              QStringLiteral("TEXT 12,12,\"TSS24.BF2\",0,1,1,\"扫码出餐\" "));
}

TEST(TsplLabel, RowsWrapColumnsByCapacity)
{
    TSPLGenerator g(TSPLProfile(TSPlPaperSize::mm40x30(), "0"));
    const auto out = lines(g.row({PosColumn({}, QString(12, 'a'), 6), PosColumn({}, QString(12, 'b'), 6)}));
    // Left column 12..159 holds 11 narrow characters, right 159..319 holds 12 of its 13.
    ASSERT_EQ(out.size(), 4);
    EXPECT_EQ(out[0], QStringLiteral("TEXT 12,12,\"TSS24.BF2\",0,1,1,\"%1\" ").arg(QString(11, 'a')));
    EXPECT_EQ(out[1], QStringLiteral("TEXT 159,12,\"TSS24.BF2\",0,1,1,\"%1\" ").arg(QString(12, 'b')));
    EXPECT_EQ(out[2], QStringLiteral("TEXT 12,48,\"TSS24.BF2\",0,1,1,\"a\" "));
    // A column that has run out still gets a TEXT command with empty content, so each printed line
    // of the row has one command per column.
    EXPECT_EQ(out[3], QStringLiteral("TEXT 159,48,\"TSS24.BF2\",0,1,1,\"\" "));
    EXPECT_EQ(lines(g.row({PosColumn({}, QString(11, 'a'), 6), PosColumn({}, "b", 6)})).size(), 2);
    // Column widths must add up to 12; 6 + 4 is refused with an exception.
    EXPECT_THROW(g.row({PosColumn({}, "a", 6), PosColumn({}, "b", 4)}), EscPosError);
}

TEST(TsplLabel, RowContinuationsStopAtTheBottomOfTheLabel)
{
    TSPLGenerator g(TSPLProfile(TSPlPaperSize::mm40x30(), "0"));
    const auto out = lines(g.row({PosColumn({}, QString(200, 'a'), 6), PosColumn({}, "b", 6)}));
    // Rows at y 12, 48, ..., while the cursor stays within 240 dots.
    EXPECT_EQ(out.size() / 2, 7);
    EXPECT_TRUE(out.last().startsWith("TEXT 159,228,"));
}

TEST(TsplLabel, JobElementsMapToCommands)
{
    const auto out = content(label(job({{divided(text("Name", "Tea"))}, {space()}, {text("a"), text("b")},
                                         {text("1"), text("2"), text("3"), text("4"), text("5"), text("6")}})));
    // The six-element row gives no command at all, and neither does the space line. That leaves
    // the text, its divider and the two cells of the "a", "b" row.
    ASSERT_EQ(out.size(), 4);
    EXPECT_EQ(out[0], QStringLiteral("TEXT 12,12,\"TSS24.BF2\",0,1,1,\"Name:Tea\" "));
    EXPECT_EQ(out[1], QStringLiteral("TEXT 12,48,\"TSS24.BF2\",0,1,1,\"%1\" ").arg(QString(22, '-')));
    // The space line moves the cursor by 36 dots; the two-element row stands below it.
    EXPECT_EQ(out[2], QStringLiteral("TEXT 12,120,\"TSS24.BF2\",0,1,1,\"a\" "));
    // x 212 fits an 8 to 4 split, 320 x 8 / 12 - 1, where equal columns would put the second cell
    // at 159.
    EXPECT_TRUE(out[3].startsWith("TEXT 212,120,")) << out[3].toStdString();
}

TEST(TsplLabel, LabelTextCannotCarryCommands)
{
    const QByteArray out = label(job({{text(QStringLiteral("Tea\" \r\nPRINT 9\r\n\x01"))}}));
    const auto c = content(out);
    ASSERT_EQ(c.size(), 1);
    // The quote is written as \["], TSPL's escape for it, and each CR or LF becomes a blank, so
    // PRINT 9 stays inside the quoted text. The \x01 leaves nothing behind.
    EXPECT_EQ(c[0], QStringLiteral("TEXT 12,12,\"TSS24.BF2\",0,1,1,\"Tea\\[\"]   PRINT 9  \" "));
    EXPECT_EQ(out.count("PRINT 1,1"), 1);
    // Seven setup lines, one TEXT, then PRINT and EOP.
    EXPECT_EQ(out.count("\r\n"), 7 + 1 + 2);
}

TEST(TsplLabel, BitmapRasterIsPackedLightAsOne)
{
    TSPLGenerator g(TSPLProfile(TSPlPaperSize::mm40x30(), "0"));
    QImage img(300, 2, QImage::Format_RGB32);
    img.fill(Qt::white);
    img.setPixel(0, 0, qRgb(0, 0, 0));
    const QByteArray out = g.addImage(img);
    // A row of 300 pixels needs 300 / 8 = 37.5, rounded up to 38 bytes. The raster is therefore 38
    // x 2 bytes, followed by CR LF.
    const QByteArray header = "BITMAP 0,0,38,2,0,";
    ASSERT_TRUE(out.startsWith(header));
    ASSERT_EQ(out.size(), header.size() + 38 * 2 + 2);
    EXPECT_EQ(uchar(out[header.size()]), 0x7F);          // the dark pixel is a 0 bit
    EXPECT_EQ(uchar(out[header.size() + 37]), 0xF0);     // 4 light pixels, 4 padding zeros
    EXPECT_TRUE(out.endsWith("\r\n"));
    // These two commands end without the blank that the framed ones carry before CR LF.
    EXPECT_EQ(g.addDensity(), QByteArray("DENSITY 15\r\n"));
    EXPECT_EQ(g.addPrint(), QByteArray("PRINT 1\r\n"));
}

TEST(TsplLabel, DrawerCommand)
{
    // The drawer command goes out without the setup lines, but EOP still closes it.
    TsplPrinters p{TSPLProfile(TSPlPaperSize::mm40x30())};
    EXPECT_EQ(p.getDrawCmd(), QByteArray("CASHDRAWER 0,3,0 \r\nEOP  \r\n"));
}

TEST(TsplLabel, BarcodeOutsidePrintableAsciiIsLeftOutAndTheRestPrints)
{
    // 上 and 不 would become LF and CR, 丢 a quote: the value could add its own PRINT line.
    const QString injections[] = {QStringLiteral("A1\"上PRINT 9上"), QStringLiteral("A1不上PRINT 9不上"),
                                  QStringLiteral("A1丢,0\r\nPRINT 9\r\n"), QStringLiteral("A1\x01")};
    for (const QString &value : injections) {
        LogCapture log;
        const QByteArray out = label(job({{element("barCode", "", value)}, {text("after")}}));
        EXPECT_EQ(log.matching(QStringLiteral("条码内容不是可打印的ASCII字符，已跳过该条码")).size(), 1)
            << value.toStdString();
        const auto c = content(out);
        ASSERT_EQ(c.size(), 1) << value.toStdString();
        // The skipped barcode does not move the cursor: the next text takes the first position, y
        // 12.
        EXPECT_EQ(c[0], QStringLiteral("TEXT 12,12,\"TSS24.BF2\",0,1,1,\"after\" "));
        EXPECT_EQ(out.count("PRINT"), 1);
        EXPECT_EQ(out.count("\r\n"), 7 + 1 + 2);
    }
    TSPLGenerator g(TSPLProfile(TSPlPaperSize::mm40x30(), "0"));
    // The generator itself throws; in a job the same kind of value costs only its own element and
    // a log line.
    EXPECT_THROW(g.barcode(QStringLiteral("A上"), 80), EscPosError);
}

TEST(TsplLabel, SetupValuesThatAreNotNumbersFallBackToTheDefaults)
{
    // The direction comes from the server's printer configuration.
    EXPECT_EQ(lines(label(job({}), labelPrinter("3", "0\r\nREM x"))).mid(0, 5),
              (QStringList{"SIZE 40 mm,30 mm ", "GAP 2 mm,0 mm ", "REFERENCE 0,0 ", "DIRECTION 1 ", "SPEED 3 "}));
    // The whole string must be a plain number: a leading blank, a sign or a trailing quote is
    // enough to give 1. The helper's own default is "0", so the fallback shows in the output.
    for (const QString &direction : {QString(), QStringLiteral("1,0"), QStringLiteral(" 0"), QStringLiteral("-1"),
                                     QStringLiteral("0\"")})
        EXPECT_EQ(lines(label(job({}), labelPrinter("3", direction))).at(3), QStringLiteral("DIRECTION 1 "))
            << direction.toStdString();
    TSPLProfile p(TSPlPaperSize::mm40x30(), "0");
    p.referenceX = QStringLiteral("8\r\nPRINT 5");
    p.referenceY = QStringLiteral("-16");
    const QStringList setup = lines(TSPLGenerator(p).bytes);
    // The bad X becomes 0 rather than its leading 8, while a negative Y is kept. The count of
    // seven below shows that the line break in X added no command.
    EXPECT_EQ(setup.at(2), QStringLiteral("REFERENCE 0,-16 "));
    EXPECT_EQ(setup.size(), 7);
    EXPECT_EQ(lines(label(job({}), labelPrinter("3", "0", -2, 3))).at(2), QStringLiteral("REFERENCE -16,24 "));
}
