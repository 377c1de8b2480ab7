// Byte-exact references of the receipt and label output, one small file per behaviour under
// tests/data/printer/. Each file is a readable dump: every byte in hex with what it means.
#include "golden_file.h"
#include "print_job_builder.h"
#include "printer_dump.h"
#include "pub/printer/printer_utils.h"
#include "pub/printer/tspl/tspl_generator.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

using namespace PrintJobBuilder;

namespace {

// Runs the generator to its end and returns its packages, the closing one included. multi "1" is
// the layout most cases use, while "0" gives the padded columns of padded_rows.
QList<QByteArray> receipt(const PrintContent &job, const QString &paper, const QString &multi = QStringLiteral("1"),
                          const QString &brand = QStringLiteral("0"))
{
    auto r = QCoro::waitFor(PrinterUtils::instance().generatorEscPos(job, paper, brand, multi));
    EXPECT_TRUE(r.has_value());
    // After a failed generation the tests go on with an empty list, so the failure is recorded
    // above and nothing reads a result that isn't there.
    return r.value_or(QList<QByteArray>{});
}

// The first package only (the ticket end has its own golden).
QByteArray body(const PrintContent &job, const QString &paper, const QString &multi = QStringLiteral("1"))
{
    // value(0) gives empty bytes when there is no package, where at(0) would be out of range.
    return receipt(job, paper, multi).value(0);
}

// A label job must come out as a single package. Anything else is recorded as a failure, and the
// first package or empty bytes are returned so that the dump can still be compared.
QByteArray labelBytes(const PrintContent &job, const QString &paper = QStringLiteral("3"))
{
    PrinterDevice d;
    d.printType = QStringLiteral("1");
    d.paperWidth = paper;
    d.direction = QStringLiteral("0");
    auto r = QCoro::waitFor(PrinterUtils::instance().generatorTSPLCommand(job, d));
    EXPECT_TRUE(r.has_value() && r->size() == 1);
    return r && !r->isEmpty() ? r->first() : QByteArray();
}

// 51 rows: the first and the last print, the ones between are empty (they still count).
PrintContent sliceJob()
{
    // Leaving the 49 rows in between empty keeps the reference file short while the row count
    // still reaches 51.
    QList<QList<ContentList>> rows;
    rows.append({text(QStringLiteral("first"))});
    for (int i = 2; i <= 50; ++i)
        rows.append(QList<ContentList>());
    rows.append({text(QStringLiteral("row 51"))});
    return job(rows);
}

// The dump is a function, not a finished text, so the printer code runs inside the test and not
// while the static table is being built.
struct EscCase {
    const char *name;
    std::function<QString()> dump;
};

// GoogleTest finds this by name when it prints a parameter. Without it, the struct would be shown
// as raw bytes.
void PrintTo(const EscCase &c, std::ostream *os)
{
    *os << c.name;
}

} // namespace

class PrinterGolden : public ::testing::TestWithParam<EscCase> {};

TEST_P(PrinterGolden, MatchesReference)
{
    const auto &c = GetParam();
    // The case's name is also the name of its reference file, so renaming one means renaming the
    // other.
    EXPECT_TRUE(GoldenFile::compare(QStringLiteral("printer/%1.txt").arg(c.name), c.dump()));
}

static const EscCase kCases[] = {
    {"text_line", [] { return PrinterDump::escPos(body(job({{text("Table", "A12")}}), "2")); }},
    {"total_mixed", [] {
         return PrinterDump::escPos(body(job({{styled(text("合计 Total", "￥128.50"), "2", "2", true)}}), "0"));
     }},
    {"separator_58", [] { return PrinterDump::escPos(body(job({{divided(text(""))}}), "0")); }},
    {"separator_80", [] { return PrinterDump::escPos(body(job({{divided(text("小计", "9.00"))}}), "2")); }},
    {"column_row_wrapped", [] {
         return PrinterDump::escPos(body(job({goodsRow("宫保鸡丁 Kung Pao Chicken (large)", "x2", "56.00")}), "0"));
     }},
    {"padded_rows", [] {
         return PrinterDump::escPos(body(job({goodsRow("Cola", "x1", "5.00"), goodsRow("酸辣土豆丝", "x12", "120.00"),
                                              {text("Total"), styled(text("", "125.00"), "0", "2")}}),
                                         "0", "0"));
     }},
    {"barcode", [] { return PrinterDump::escPos(body(job({{element("barCode", "", "T20240101-0007")}}), "2")); }},
    {"qr_band", [] {
         // A version 1 QR code at one dot per module: 21 columns of one 24-dot band.
         return PrinterDump::escPos(
             Generator(PaperSize::mm58()).image(*PrinterUtils::generateImage(QStringLiteral("A1"), 21)));
     }},
    {"slice_packages", [] { return PrinterDump::escPos(receipt(sliceJob(), "0")); }},
    {"ticket_end", [] { return PrinterDump::escPos(PrinterUtils::_endEscPos(Generator(PaperSize::mm80()))); }},
    {"drawer", [] {
         return PrinterDump::escPos(Generator(PaperSize::mm80()).drawer())
             + PrinterDump::tspl(TsplPrinters(TSPLProfile(TSPlPaperSize::mm40x30())).getDrawCmd());
     }},
    {"tspl_header_footer", [] { return PrinterDump::tspl(labelBytes(job({}))); }},
    {"tspl_text", [] {
         return PrinterDump::tspl(labelBytes(job({{text("商品名称", "珍珠奶茶少冰半糖加椰果布丁")},
                                                   {styled(text("", "大杯"), "0", "1")},
                                                   {styled(text("", "￥18"), "0", "2")}})));
     }},
    {"tspl_barcode", [] { return PrinterDump::tspl(labelBytes(job({{element("barCode", "", "A0001")}}), "5")); }},
    {"tspl_bitmap", [] {
         TSPLGenerator g(TSPLProfile(TSPlPaperSize::mm40x30(), "0"));
         // A row of 20 pixels is two and a half bytes, so the reference also fixes how a row's
         // last, partly used byte is written. Only the middle row has black pixels, every second
         // one.
         QImage img(20, 3, QImage::Format_RGB32);
         img.fill(Qt::white);
         for (int x = 0; x < 20; x += 2)
             img.setPixel(x, 1, qRgb(0, 0, 0));
         g.addDensity();
         g.addImage(img);
         g.addPrint();
         return PrinterDump::tspl(g.bytes);
     }},
};

// The name becomes part of the test's name, where GoogleTest allows only letters, digits and
// underscores and wants no repeats.
INSTANTIATE_TEST_SUITE_P(Bytes, PrinterGolden, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(PrinterDumpDecoder, ReadsCommandsAndGbkTextBack)
{
    const auto out = receipt(job({{styled(text("合计", "€12.00"), "2", "1", true)},
                                  {element("barCode", "", "B42")},
                                  {text("a"), text("b")}}),
                             "2");
    // The body and the ticket end. Only the body is parsed below.
    ASSERT_EQ(out.size(), 2);
    QStringList commands;
    QStringList texts;
    QByteArray joined;
    // An item without a command is a run of text. Both kinds keep their raw bytes, which lets the
    // pieces be joined and compared with the input.
    for (const auto &item : PrinterDump::parseEscPos(out[0])) {
        joined += item.raw;
        if (item.command.isEmpty())
            texts << item.text;
        else
            commands << item.command;
    }
    // The pieces put together are the bytes again; nothing is unknown.
    EXPECT_EQ(joined, out[0]);
    EXPECT_FALSE(commands.contains("CTRL"));
    EXPECT_FALSE(commands.contains("ESC ?"));
    EXPECT_FALSE(commands.contains("GS ?"));
    // Chinese and other runs each get their own style commands; the euro sign counts as wide.
    EXPECT_EQ(texts, (QStringList{"合计", ":", "€", "12.00", "扫码出餐", "a", "b"}));
    EXPECT_TRUE(commands.contains("GS k"));
    EXPECT_EQ(commands.first(), "ESC $");
}

TEST(PrinterDumpDecoder, GoldenDumpsHoldTheExactBytes)
{
    // A reference read back from its dump is the generator's output, byte for byte.
    const QString dump = GoldenFile::read(QStringLiteral("printer/slice_packages.txt"));
    ASSERT_FALSE(dump.isEmpty());
    // The dump keeps the packages apart, so this compares where the output is split as well as its
    // bytes.
    EXPECT_EQ(PrinterDump::bytesFromDump(dump), receipt(sliceJob(), "0"));

    const QString label = GoldenFile::read(QStringLiteral("printer/tspl_text.txt"));
    const auto labelDump = PrinterDump::bytesFromDump(label);
    ASSERT_EQ(labelDump.size(), 1);
    EXPECT_EQ(labelDump.first(), labelBytes(job({{text("商品名称", "珍珠奶茶少冰半糖加椰果布丁")},
                                                 {styled(text("", "大杯"), "0", "1")},
                                                 {styled(text("", "￥18"), "0", "2")}})));
}
