/*
 * Renders print jobs to ESC/POS bytes and checks the layout from package cutting down to single
 * commands. Most tests build a job from elements, pass it through the printer utilities and read
 * the bytes back with a parser, as texts or as command names; others compare raw bytes or call the
 * column, size and barcode helpers directly. A rendered job is a list of packages whose last entry
 * is the closing sequence, so tests of a short job look at the first entry. QR output is compared
 * with an image computed separately from the code's modules.
 */
#include "log_capture.h"
#include "packages/escpos/barcode.h"
#include "print_job_builder.h"
#include "printer_dump.h"
#include "pub/printer/printer_pos.h"
#include "pub/printer/printer_utils.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>
#include <qrencode.h>

using namespace PrintJobBuilder;

namespace {

// Waits for the generator and returns its packages. An error is recorded as a test failure and
// gives an empty list, so indexing the result relies on the job having rendered. The defaults mean
// 80 mm paper, several columns and no Bluetooth.
QList<QByteArray> render(const PrintContent &job, const QString &paper = QStringLiteral("2"),
                         const QString &brand = QStringLiteral("0"), const QString &multi = QStringLiteral("1"),
                         bool bluetooth = false)
{
    auto r = QCoro::waitFor(PrinterUtils::instance().generatorEscPos(job, paper, brand, multi, bluetooth));
    EXPECT_TRUE(r.has_value()) << (r ? std::string() : r.error().toStdString());
    return r.value_or(QList<QByteArray>{});
}

// Lists the command names in order. Plain text has no command name and appears as "text", so a
// test can also check that no text was printed.
QStringList commands(const QByteArray &bytes)
{
    QStringList out;
    for (const auto &item : PrinterDump::parseEscPos(bytes))
        out << (item.command.isEmpty() ? QStringLiteral("text") : item.command);
    return out;
}

// Both ends are included: 1 to 120 gives 120 rows.
QList<QList<ContentList>> numberedRows(int from, int to)
{
    QList<QList<ContentList>> rows;
    for (int i = from; i <= to; ++i)
        rows.append({text(QStringLiteral("row %1").arg(i))});
    return rows;
}

} // namespace

TEST(EscPosLayout, LongJobsTravelInPackagesOfFiftyRowsThenTheEnd)
{
    const auto out = render(job(numberedRows(1, 120)));
    // 120 rows make packages of 50, 50 and 20, and the closing sequence is the fourth.
    ASSERT_EQ(out.size(), 4);
    EXPECT_EQ(PrinterDump::escPosTexts(out[0]).size(), 50);
    EXPECT_EQ(PrinterDump::escPosTexts(out[1]).first(), QStringLiteral("row 51"));
    EXPECT_EQ(PrinterDump::escPosTexts(out[2]).size(), 20);
    EXPECT_EQ(out[3], PrinterUtils::_endEscPos(Generator(PaperSize::mm80())));
}

TEST(EscPosLayout, SprtOn58mmSendsTheInvoiceRowAlone)
{
    auto rows = numberedRows(1, 10);
    // This row takes the place of number 11. With 10 rows before it and 59 after it there are 70
    // in all.
    rows.append({element(QStringLiteral("electronicInvoiceUrl"), QString(), QStringLiteral("https://i.example/x"))});
    rows += numberedRows(12, 70);
    QList<qsizetype> sizes;
    for (const auto &p : PrinterUtils::packageList(rows, QStringLiteral("8"), QStringLiteral("0")))
        sizes << p.size();
    // The rows before the invoice are sent early as 10, the invoice goes alone, and counting
    // starts afresh: 59 becomes 50 and 9.
    EXPECT_EQ(sizes, (QList<qsizetype>{10, 1, 50, 9}));
    // Other printers cut by count only.
    sizes.clear();
    for (const auto &p : PrinterUtils::packageList(rows, std::nullopt, std::nullopt))
        sizes << p.size();
    EXPECT_EQ(sizes, (QList<qsizetype>{50, 20}));
    // Only brand "8" together with paper "0" takes the invoice path.
    EXPECT_EQ(render(job(rows), QStringLiteral("0"), QStringLiteral("8")).size(), 5);
    // Four packages plus the end make 5 on the line above; here the plain cut of 50 and 20 plus
    // the end makes 3.
    EXPECT_EQ(render(job(rows), QStringLiteral("2"), QStringLiteral("8")).size(), 3);
}

TEST(EscPosLayout, ElementTextJoinsNameAndValue)
{
    struct Case { QString name, value, printed; } cases[] = {
        {"Total", "12.00", "Total:12.00"}, {"Total", "", "Total"}, {"", "12.00", "12.00"}};
    // The colon appears only when both parts are present.
    for (const auto &c : cases)
        EXPECT_EQ(PrinterDump::escPosTexts(render(job({{text(c.name, c.value)}}))[0]), QStringList{c.printed}) << c.printed.toStdString();
    // Neither name nor value: nothing at all.
    EXPECT_TRUE(render(job({{text("", "")}}))[0].isEmpty());
}

TEST(EscPosLayout, FontSizeFollowsTheTemplateSizeCoding)
{
    // Returns height first, then width. The same size code means different things depending on the
    // ticket id: "1" doubles the height for 12345601 but leaves 12345605 and an empty id at normal
    // size.
    auto sizeOf = [](const QString &ticketId, const QString &fontSize) {
        ContentList e = styled(text("A"), fontSize);
        e.ticketId = ticketId;
        const PrinterPos p = PrinterPos::fromContentList(e);
        return std::pair{p.posTextSizeH, p.posTextSizeW};
    };
    EXPECT_EQ(sizeOf("12345601", "1"), std::pair(2, 1));
    EXPECT_EQ(sizeOf("12345605", "1"), std::pair(1, 1));
    EXPECT_EQ(sizeOf("", "1"), std::pair(1, 1));
    EXPECT_EQ(sizeOf("123456", "3"), std::pair(2, 2));
    EXPECT_EQ(sizeOf("123456", "5"), std::pair(1, 1));
    EXPECT_EQ(sizeOf("12345624", "5"), std::pair(2, 2));
    EXPECT_EQ(sizeOf("12345603", "0"), std::pair(1, 1));

    ContentList e = styled(text("A"), "1");
    e.ticketId = "12345601";
    const auto bytes = render(job({{e}}))[0];
    // GS ! packs both factors into one byte, each stored as factor minus one, with width in the
    // high half and height in the low half. Height 2 and width 1 therefore give 0x01.
    EXPECT_TRUE(bytes.contains(QByteArray("\x1d\x21\x01", 3)));
}

TEST(EscPosLayout, AlignmentAndBoldComeFromTheElement)
{
    struct Case { QString align; PosAlign expected; } cases[] = {
        {"0", PosAlign::left}, {"1", PosAlign::center}, {"2", PosAlign::right}, {"3", PosAlign::left}, {"", PosAlign::left}};
    // Codes other than "1" and "2", including an empty one, fall back to left.
    for (const auto &c : cases)
        EXPECT_EQ(PrinterPos::fromContentList(styled(text("A"), "0", c.align)).posAlign, c.expected);
    EXPECT_TRUE(PrinterPos::fromContentList(styled(text("A"), "0", "0", true)).bold);
}

TEST(EscPosLayout, MultiColumnRowsUsePositionsOnlyOnNonBluetoothMultiColumnPrinters)
{
    const auto rowJob = job({{text("Cola"), text("", "x2")}});
    // One position command may belong to the first column, so only two or more show that a later
    // column was placed by position.
    auto hasPositionAfterFirst = [](const QByteArray &b) { return commands(b).count("ESC $") >= 2; };
    EXPECT_TRUE(hasPositionAfterFirst(render(rowJob, "2", "0", "1")[0]));
    EXPECT_FALSE(hasPositionAfterFirst(render(rowJob, "2", "0", "0")[0]));
    EXPECT_FALSE(hasPositionAfterFirst(render(rowJob, "2", "0", "1", true)[0]));
    // Without positions the columns are padded with spaces to equal halves of the 48-character
    // line: 4 + 20 and 2 + 22 are 24 each.
    EXPECT_EQ(PrinterDump::escPosTexts(render(rowJob, "2", "0", "0")[0]),
              QStringList{QStringLiteral("Cola") + QString(20, ' ') + QStringLiteral("x2") + QString(22, ' ')});
}

TEST(EscPosLayout, ColumnWidthsByElementCount)
{
    auto widths = [](QList<ContentList> row) {
        QList<int> w;
        for (const auto &c : PrinterPos::buildPosColumns(row))
            w << c.width;
        return w;
    };
    const ContentList e = text("a");
    // The widths are shares of a 12-part line, so each row here adds up to 12: 8 + 4, 6 + 3 + 3, 4
    // + 2 + 3 + 3.
    EXPECT_EQ(widths({e, e}), (QList<int>{8, 4}));
    EXPECT_EQ(widths({e, e, e}), (QList<int>{6, 3, 3}));
    ContentList t = e;
    t.ticketId = "test";
    // A first element with ticket id "test" switches three columns from 6, 3, 3 to equal shares.
    EXPECT_EQ(widths({t, e, e}), (QList<int>{4, 4, 4}));
    EXPECT_EQ(widths({e, e, e, e}), (QList<int>{4, 2, 3, 3}));
    EXPECT_EQ(widths({e, e, e, e, e}), (QList<int>{4, 2, 2, 2, 2}));

    QList<int> preview;
    // The predicate keeps an element when it returns true, so the "test" one is dropped and three
    // remain. They share the line equally, unlike the 6, 3, 3 of a printed row.
    for (const auto &c : PrinterPos::ticketBuildPosColumns({e, t, e, e}, [](const ContentList &x) { return x.ticketId != "test"; }))
        preview << c.width;
    EXPECT_EQ(preview, (QList<int>{4, 4, 4}));
    QList<int> pic;
    for (const auto &c : PrinterPos::ticketBuildPosColumnsPic({e, e, e, e, e}))
        pic << c.width;
    // The picture variant gives five equal columns that add up to 10 rather than 12.
    EXPECT_EQ(pic, (QList<int>{2, 2, 2, 2, 2}));
    // Name, colon and value are each enclosed in left-to-right marks (U+200E), which keep their
    // order when the text mixes writing directions.
    EXPECT_EQ(PrinterPos::ticketBuildPosColumnsPic({text("A", "1")}).first().text,
              QStringLiteral("\u200EA\u200E:\u200E1\u200E"));
}

TEST(EscPosLayout, RowsOfSixElementsAndEmptyRowsPrintNothing)
{
    const ContentList e = text("a");
    // Five elements are the most a row is laid out for in these tests; a sixth makes the whole row
    // vanish rather than lose one column. The package itself still exists, with no bytes in it.
    EXPECT_TRUE(render(job({{e, e, e, e, e, e}, {}}))[0].isEmpty());
}

TEST(EscPosLayout, SeparatorsSpanTheLine)
{
    const auto sep58 = PrinterDump::escPosTexts(render(job({{divided(text(""))}}), "0")[0]);
    const auto sep80 = PrinterDump::escPosTexts(render(job({{divided(text(""))}}), "2")[0]);
    EXPECT_EQ(sep58, QStringList{QString(32, '-')});
    EXPECT_EQ(sep80, QStringList{QString(48, '-')});
    // Text, then the rule; the blank line of a divided element is not fed.
    EXPECT_EQ(PrinterDump::escPosTexts(render(job({{divided(text("Total", "9"))}}), "0")[0]), (QStringList{"Total:9", QString(32, '-')}));
    EXPECT_FALSE(commands(render(job({{[] { auto s = divided(space()); return s; }()}}))[0]).contains("ESC d"));
    // A multi-column row whose first element is divided is followed by the rule.
    EXPECT_EQ(PrinterDump::escPosTexts(render(job({{divided(text("a")), text("b")}}), "0")[0]).last(), QString(32, '-'));
}

TEST(EscPosLayout, SpaceElementFeedsOneLine)
{
    // ESC d with the count 1.
    EXPECT_EQ(render(job({{space()}}))[0], QByteArray("\x1b\x64\x01", 3));
}

TEST(EscPosLayout, BarcodeElementPrintsCode128AndItsCaption)
{
    const auto out = render(job({{element("barCode", "ignored", "A123")}}), "0")[0];
    EXPECT_EQ(commands(out).first(), "ESC d");
    // GS w sets the width of the thinnest bar: 2 on 58 mm paper here, 3 on 80 mm paper below.
    EXPECT_TRUE(out.contains(QByteArray("\x1d\x77\x02", 3)));
    // GS k with type 0x49 is CODE128, followed by a length byte. The length is 6 because the code
    // set prefix "{B" counts along with "A123"; the element's name does not enter the code.
    EXPECT_TRUE(out.contains(QByteArray("\x1d\x6b\x49\x06{BA123", 10)));
    EXPECT_EQ(PrinterDump::escPosTexts(out), QStringList{QStringLiteral("扫码出餐")});
    EXPECT_TRUE(render(job({{element("barCode", "x", "A123")}}), "2")[0].contains(QByteArray("\x1d\x77\x03", 3)));
    // Without data only the caption prints.
    const auto empty = render(job({{element("barCode", "x", "")}}), "0")[0];
    EXPECT_FALSE(commands(empty).contains("GS k"));
    EXPECT_EQ(PrinterDump::escPosTexts(empty), QStringList{QStringLiteral("扫码出餐")});
}

TEST(EscPosLayout, BarcodeDataBracesCannotSwitchTheCodeSet)
{
    // The printer reads "{A", "{C" and "{1" in the data as a code set switch or a function code:
    // every '{' of the value goes out doubled, so the code scans as the value printed.
    const struct {
        const char *value;
        QByteArray data;
    } cases[] = {
        {"No{A12", QByteArray("{BNo{{A12")},
        {"{C1234", QByteArray("{B{{C1234")},
        {"A{1", QByteArray("{BA{{1")},
        {"{{", QByteArray("{B{{{{")},
        {"A}B", QByteArray("{BA}B")},
    };
    for (const auto &c : cases) {
        const auto out = render(job({{element("barCode", "x", c.value)}}), "0")[0];
        // The length must count the doubled braces, or the printer would stop reading the code too
        // early. "No{A12" has 6 characters; one doubled brace and the "{B" prefix make 9.
        const QByteArray expected = QByteArray("\x1d\x6b\x49", 3) + char(c.data.size()) + c.data;
        EXPECT_TRUE(out.contains(expected)) << c.value;
    }
}

TEST(EscPosLayout, QrElementsPrintABitImage)
{
    const auto invoice = commands(render(job({{element("electronicInvoiceUrl", "x", "https://i.example/a")}}), "0")[0]);
    EXPECT_EQ(invoice.first(), "ESC d");
    EXPECT_EQ(invoice.count("ESC *"), 9); // 200 px, widened to 216: nine 24-dot bands
    // Only the invoice code has a caption, which still prints when the address is empty. The queue
    // code below has none, so an empty address gives no bytes at all.
    EXPECT_EQ(invoice.count("ESC d"), 2);
    EXPECT_EQ(PrinterDump::escPosTexts(render(job({{element("electronicInvoiceUrl", "x", "")}}), "0")[0]), QStringList{"扫码开发票"});
    const auto queue = commands(render(job({{element("queueQrcodeUrl", "x", "https://q.example/1")}}), "2")[0]);
    EXPECT_EQ(queue.count("ESC *"), 10); // 220 px, widened to 240
    EXPECT_FALSE(queue.contains("text"));
    EXPECT_TRUE(render(job({{element("queueQrcodeUrl", "x", "")}}))[0].isEmpty());
}

TEST(EscPosLayout, QrPictureIsASquareOfTheAskedSize)
{
    const auto img = PrinterUtils::generateImage(QStringLiteral("https://i.example/a"), 200);
    ASSERT_TRUE(img.has_value());
    EXPECT_EQ(img->size(), QSize(200, 200));
    // The corner pixel is already dark, so the picture has no quiet margin around the code.
    EXPECT_EQ(qRed(img->pixel(0, 0)), 0);     // finder pattern corner
    EXPECT_FALSE(PrinterUtils::generateImage(QString(), 200).has_value());
}

// The bit image a QR picture must give: the code's modules scaled to the asked size, each band of
// 24 picture rows sent column by column, a dot for each dark module.
QByteArray expectedQrBands(const QString &text, int px)
{
    const QByteArray utf8 = text.toUtf8();
    // Version 0 lets the library choose the smallest code that fits, at the lowest error
    // correction level. The result is null on failure and must otherwise be released with
    // QRcode_free.
    QRcode *code = QRcode_encodeString8bit(utf8.constData(), 0, QR_ECLEVEL_L);
    if (!code)
        return {};
    const int m = code->width;
    QByteArray out;
    // The height is rounded up to a full band: 57 becomes 72, three bands, and 200 becomes 216,
    // nine. A size already divisible by 24 gains one blank band, so 48 would give three.
    for (int band = 0; band * 24 < px + 24 - px % 24; ++band) {
        // ESC * in mode 33, the 24-dot double density mode, followed by the width as two bytes,
        // low byte first: 220 is sent as DC 00.
        out += QByteArray("\x1b\x2a\x21", 3);
        out.append(char(px & 0xFF));
        out.append(char(px >> 8));
        for (int x = 0; x < px; ++x) {
            quint32 bits = 0;
            for (int k = 0; k < 24; ++k) {
                const int y = band * 24 + k;
                // Integer division maps each pixel to its module: with 21 modules at 57 px, column
                // 56 gives 56 * 21 / 57 = 20, the last one. Rows below the picture are blank, and
                // the test on y must come first to keep the index within the data. The lowest bit
                // of a module byte says whether it is dark.
                const bool dark = y < px && (code->data[(y * m / px) * m + x * m / px] & 1);
                // The top row is shifted in first and ends in the highest of the 24 bits, which
                // prints as the uppermost dot.
                bits = (bits << 1) | (dark ? 1 : 0);
            }
            out.append(char(bits >> 16));
            out.append(char((bits >> 8) & 0xFF));
            out.append(char(bits & 0xFF));
        }
        out.append('\n');
    }
    QRcode_free(code);
    return out;
}

// The sizes cover one pixel per module (21 for a 21-module code), uneven scaling, and a single
// pixel. The expected bytes start with the output for an empty picture, which holds just the
// centring command.
TEST(EscPosLayout, QrBitImageIsTheCodesModulesAtTheAskedSize)
{
    const Generator g(PaperSize::mm80());
    const struct {
        const char *text;
        int px;
    } cases[] = {{"A1", 21},    {"A1", 57},      {"https://invoice.example/q/202405010042?sign=ab12cd34", 220},
                 {"https://q.example/1", 200}, {"排队号 A023 请稍候", 220}, {"x", 1}};
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const auto picture = PrinterUtils::generateImage(text, c.px);
        ASSERT_TRUE(picture.has_value()) << c.text;
        // Centred, line spacing 0, the bands, the default line spacing again.
        const QByteArray expected = g.image(QImage()) + QByteArray("\x1b\x33\x00", 3) + expectedQrBands(text, c.px)
            + QByteArray("\x1b\x32");
        EXPECT_EQ(g.image(*picture), expected) << c.text << " at " << c.px << " px";
    }
}

TEST(EscPosLayout, TextFromTheJobCannotCarryPrinterCommands)
{
    // A goods name that tries to cut the paper and reset the printer.
    const auto out = render(job({{text(QStringLiteral("Cola\x1d" "V\x01\x1b@"), QStringLiteral("1\n2"))},
                                 {text("a\x1b"), text("b\x10\x14")}}))[0];
    const auto cmds = commands(out);
    EXPECT_FALSE(cmds.contains("GS V"));
    EXPECT_FALSE(cmds.contains("ESC @"));
    EXPECT_FALSE(cmds.contains("CTRL"));
    // Control bytes are removed and the printable letters after them stay as ordinary text, so "V"
    // and "@" are printed. The line feed in the value becomes a space, which keeps the element on
    // one line.
    EXPECT_EQ(PrinterDump::escPosTexts(out).first(), QStringLiteral("ColaV@:1 2"));
}

TEST(EscPosLayout, GeneratorErrorsFailTheJob)
{
    // 300 characters exceed the one-byte length of the barcode command. The error comes back in
    // the result as the generator's message, so the caller gets no packages at all instead of a
    // partly rendered job.
    auto r = QCoro::waitFor(PrinterUtils::instance().generatorEscPos(
        job({{element("barCode", "x", QString(300, 'A'))}}), "2", "0", "1"));
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(r.error(), QStringLiteral("Barcode: Wrong data range"));
}

TEST(EscPosLayout, PaperSizeOf58OnlyForCodeZero)
{
    EXPECT_EQ(PrinterUtils::getEscposPaperSize("0"), PaperSize::mm58());
    // Unknown and empty codes count as 80 mm.
    for (const char *code : {"1", "2", "3", "", "x"})
        EXPECT_EQ(PrinterUtils::getEscposPaperSize(code), PaperSize::mm80()) << code;
}

TEST(EscPosLayout, BarcodeOutsidePrintableAsciiIsLeftOutAndTheRestPrints)
{
    // 不, 上 and 丢 would be cut to CR, LF and a quote; a control byte could start a command, and
    // printing the value without it would print another code.
    for (const QString &value : {QStringLiteral("A1不2"), QStringLiteral("A1上2"), QStringLiteral("A1丢2"),
                                 QStringLiteral("A1\x1b@\x1dV\x01"), QStringLiteral("A1\xe9")}) {
        // A new capture for each value, so the single match belongs to this barcode alone.
        LogCapture log;
        const auto out = render(job({{text("before")}, {element("barCode", "x", value)}, {text("after")}}), "2")[0];
        EXPECT_EQ(log.matching(QStringLiteral("条码内容不是可打印的ASCII字符，已跳过该条码")).size(), 1)
            << value.toStdString();
        const auto cmds = commands(out);
        EXPECT_FALSE(cmds.contains("GS k")) << value.toStdString();
        EXPECT_FALSE(cmds.contains("ESC @")) << value.toStdString();
        EXPECT_FALSE(cmds.contains("GS V")) << value.toStdString();
        // The caption is dropped together with the code, unlike a barcode element with empty data,
        // which still prints its caption.
        EXPECT_EQ(PrinterDump::escPosTexts(out), (QStringList{"before", "after"})) << value.toStdString();
    }
    // Called directly, the barcode class throws instead of skipping. 上 is U+4E0A, whose low byte
    // 0A is a line feed.
    EXPECT_THROW(Barcode::code128(QStringLiteral("{BA1上2")), EscPosError);
    // Space and "~" are the first and last printable ASCII characters, so both ends of the range
    // are accepted and passed on unchanged.
    EXPECT_EQ(Barcode::code128(QStringLiteral("{B ~09az")).data(), QByteArray("{B ~09az"));
}
