// Time to render whole tickets to printer bytes: a 40-line kitchen ticket and a 200-line receipt.
#include "bench_targets.h"
#include "print_job_builder.h"
#include "pub/printer/printer_utils.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cstdio>
#include <map>

using namespace PrintJobBuilder;

namespace {

PrintContent kitchenTicket()
{
    QList<QList<ContentList>> rows;
    rows.append({styled(text(QStringLiteral("后厨总单")), "2", "1", true)});
    rows.append({text(QStringLiteral("桌号"), QStringLiteral("A12")), text(QStringLiteral("人数"), QStringLiteral("4"))});
    rows.append({divided(text(QStringLiteral("下单时间"), QStringLiteral("2024-05-01 12:30:00")))});
    while (rows.size() < 38) {
        rows.append({styled(element(QStringLiteral("skuName"), QString(), QStringLiteral("宫保鸡丁 (微辣)")), "1"),
                     styled(element(QStringLiteral("skuNum"), QString(), QStringLiteral("x2")), "1", "2")});
        rows.append({text(QStringLiteral("备注"), QStringLiteral("少油少盐，不要香菜 no coriander"))});
    }
    rows.append({space()});
    rows.append({element(QStringLiteral("barCode"), QString(), QStringLiteral("K20240501-0042"))});
    return job(rows);
}

PrintContent receipt()
{
    QList<QList<ContentList>> rows;
    rows.append({styled(text(QStringLiteral("Ombrix 餐厅 Restaurant")), "2", "1", true)});
    rows.append({divided(text(QStringLiteral("订单号"), QStringLiteral("202405010042")))});
    while (rows.size() < 190) {
        rows.append(goodsRow(QStringLiteral("珍珠奶茶 Bubble Milk Tea (large, less ice)"), QStringLiteral("x1"),
                             QStringLiteral("18.00")));
        rows.append({text(QStringLiteral("  加料"), QStringLiteral("椰果 +2.00"))});
    }
    while (rows.size() < 199)
        rows.append({text(QStringLiteral("合计 Total"), QStringLiteral("￥1,710.00")), text(QString(), QStringLiteral("95"))});
    rows.append({element(QStringLiteral("electronicInvoiceUrl"), QString(), QStringLiteral("https://invoice.example/q/202405010042"))});
    return job(rows);
}

void renderKitchenTicket(benchmark::State &state)
{
    const PrintContent ticket = kitchenTicket();
    for (auto _ : state) {
        auto bytes = PrinterUtils::instance().generatorEscPosNow(ticket, QStringLiteral("2"), QStringLiteral("0"),
                                                                  QStringLiteral("1"));
        benchmark::DoNotOptimize(bytes);
    }
    state.SetLabel("40 rows, 80 mm");
}

void renderReceipt(benchmark::State &state)
{
    const PrintContent ticket = receipt();
    for (auto _ : state) {
        auto bytes = PrinterUtils::instance().generatorEscPosNow(ticket, QStringLiteral("0"), QStringLiteral("0"),
                                                                  QStringLiteral("1"));
        benchmark::DoNotOptimize(bytes);
    }
    state.SetLabel("200 rows, 58 mm, with invoice QR");
}

void renderLabel(benchmark::State &state)
{
    PrinterDevice label;
    label.printType = QStringLiteral("1");
    label.paperWidth = QStringLiteral("3");
    const PrintContent ticket = job({{text(QStringLiteral("珍珠奶茶"), QStringLiteral("大杯 少冰 半糖"))},
                                     {text(QStringLiteral("A12")), text(QString(), QStringLiteral("1/3"))},
                                     {element(QStringLiteral("barCode"), QString(), QStringLiteral("L0042"))}});
    for (auto _ : state) {
        auto bytes = PrinterUtils::instance().generatorTSPLCommandNow(ticket, label);
        benchmark::DoNotOptimize(bytes);
    }
}

// The 40-line receipt of the anchor (bench/node/receipt_anchor.mjs): a centred double-size title,
// the order number, 36 goods lines of name and price, the total, then a Code 128 or the invoice QR
// (a bit image) or nothing; the Chinese kind has Chinese goods names.
enum class ReceiptKind { text, code128, qr, chinese };

PrintContent fortyLineReceipt(ReceiptKind kind)
{
    QList<QList<ContentList>> rows;
    rows.append({styled(text(QStringLiteral("Ombrix Restaurant")), "2", "1")});
    rows.append({text(QStringLiteral("Order"), QStringLiteral("202405010042"))});
    const QString name = kind == ReceiptKind::chinese ? QStringLiteral("珍珠奶茶 大杯 少冰")
                                                      : QStringLiteral("Bubble Milk Tea (large, less ice) x1");
    for (int i = 0; i < 36; ++i)
        rows.append({element(QStringLiteral("skuName"), QString(), name),
                     styled(element(QStringLiteral("goodsAmount"), QString(), QStringLiteral("18.00")), "0", "2")});
    rows.append({text(QStringLiteral("Total"), QStringLiteral("648.00"))});
    if (kind == ReceiptKind::code128)
        rows.append({element(QStringLiteral("barCode"), QString(), QStringLiteral("K20240501-0042"))});
    if (kind == ReceiptKind::qr)
        rows.append({element(QStringLiteral("electronicInvoiceUrl"), QString(),
                             QStringLiteral("https://invoice.example/q/202405010042"))});
    return job(rows);
}

void renderFortyLines(benchmark::State &state, ReceiptKind kind)
{
    const PrintContent ticket = fortyLineReceipt(kind);
    for (auto _ : state) {
        auto bytes = PrinterUtils::instance().generatorEscPosNow(ticket, QStringLiteral("2"), QStringLiteral("0"),
                                                                  QStringLiteral("1"));
        benchmark::DoNotOptimize(bytes);
    }
}

// The same text receipt for a printer without column positions (multi-column off, and every
// Bluetooth printer): its rows are padded with blanks.
void renderFortyLinesPadded(benchmark::State &state)
{
    const PrintContent ticket = fortyLineReceipt(ReceiptKind::text);
    for (auto _ : state) {
        auto bytes = PrinterUtils::instance().generatorEscPosNow(ticket, QStringLiteral("2"), QStringLiteral("0"),
                                                                  QStringLiteral("0"));
        benchmark::DoNotOptimize(bytes);
    }
}

// Nanoseconds per receipt of the JavaScript encoder, by kind ("text", "code128", "qr", "chinese");
// empty with the reason printed when Node or the encoder is not to be had. The encoder is a
// benchmark-only dependency, fetched once from the npm registry into the build folder.
std::map<std::string, double> anchorFigures()
{
    std::map<std::string, double> figures;
    if (cashier_bench::shortMode()) {
        std::printf("receipt anchor skipped in short mode: it starts Node and may fetch the encoder from the npm registry\n");
        return figures;
    }
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node.isEmpty()) {
        std::printf("receipt anchor skipped: Node is not installed (apt-get install nodejs npm)\n");
        return figures;
    }
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("node_anchor"));
    const QString package = QStringLiteral("@point-of-sale/receipt-printer-encoder@4.0.1");
    if (!QFileInfo::exists(folder + QStringLiteral("/node_modules/@point-of-sale/receipt-printer-encoder"))) {
        QDir().mkpath(folder);
        QProcess npm;
        npm.start(QStringLiteral("npm"), {QStringLiteral("install"), QStringLiteral("--prefix"), folder,
                                          QStringLiteral("--no-audit"), QStringLiteral("--no-fund"), package});
        if (!npm.waitForFinished(300000) || npm.exitStatus() != QProcess::NormalExit || npm.exitCode() != 0) {
            std::printf("receipt anchor skipped: npm could not install %s: %s\n", qPrintable(package),
                        npm.readAllStandardError().left(400).constData());
            return figures;
        }
    }
    QProcess run;
    run.start(node, {QStringLiteral(CASHIER_BENCH_SOURCE_DIR "/node/receipt_anchor.mjs"), folder, QStringLiteral("1")});
    if (!run.waitForFinished(120000) || run.exitCode() != 0) {
        std::printf("receipt anchor skipped: the encoder run failed: %s\n",
                    run.readAllStandardError().left(400).constData());
        return figures;
    }
    for (const QByteArray &line : run.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() == 2)
            figures[parts[0].toStdString()] = parts[1].toDouble();
    }
    std::printf("receipt anchor (JavaScript encoder, ns per receipt): text %.0f, Code 128 %.0f, QR image %.0f, "
                "Chinese %.0f\n",
                figures["text"], figures["code128"], figures["qr"], figures["chinese"]);
    return figures;
}

} // namespace

// Warmed up first: the run after the anchor's Node process otherwise starts on a cold core.
BENCHMARK_CAPTURE(renderFortyLines, text, ReceiptKind::text)->MinWarmUpTime(benchWarmUpTime(0.3))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(renderFortyLines, code128, ReceiptKind::code128)->MinWarmUpTime(benchWarmUpTime(0.3))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(renderFortyLines, qr, ReceiptKind::qr)->MinWarmUpTime(benchWarmUpTime(0.3))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(renderFortyLines, chinese, ReceiptKind::chinese)->MinWarmUpTime(benchWarmUpTime(0.3))->Unit(benchmark::kMicrosecond);
BENCHMARK(renderFortyLinesPadded)->MinWarmUpTime(benchWarmUpTime(0.3))->Unit(benchmark::kMicrosecond);
BENCHMARK(renderKitchenTicket)->Unit(benchmark::kMicrosecond);
BENCHMARK(renderReceipt)->Unit(benchmark::kMicrosecond);
BENCHMARK(renderLabel)->Unit(benchmark::kMicrosecond);
// Targets: a cashier expects the printer to start at once after the payment; a ticket rendered to
// printer bytes within 100 ms shows no wait at the counter. Against the JavaScript encoder (how many
// times faster the same 40-line receipt is made here): 50 for text and Code 128, 25 with the QR bit
// image; the Chinese receipt is shown, without a target (the encoder has no GBK).
CASHIER_BENCH_PROGRAM_MAIN(argc, argv)
{
    QCoreApplication app(argc, argv);
    const std::map<std::string, double> anchor = anchorFigures();
    auto timesFaster = [&anchor](const char *kind, const char *caseName) {
        return [&anchor, kind, caseName = std::string(caseName)](const BenchFigures &f) {
            const auto it = anchor.find(kind);
            return it == anchor.end() ? std::numeric_limits<double>::quiet_NaN() : it->second / (f.seconds(caseName) * 1e9);
        };
    };
    BenchTarget text{"40-line receipt, times faster than the JavaScript encoder", "x",
                     timesFaster("text", "renderFortyLines/text"), 50};
    text.atLeast = true;
    BenchTarget code128{"40-line receipt with a Code 128, times faster", "x",
                        timesFaster("code128", "renderFortyLines/code128"), 50};
    code128.atLeast = true;
    BenchTarget qr{"40-line receipt with the invoice QR image, times faster", "x",
                   timesFaster("qr", "renderFortyLines/qr"), 25};
    qr.atLeast = true;
    BenchTarget chinese{"40-line Chinese receipt, times faster (shown, no target)", "x",
                        timesFaster("chinese", "renderFortyLines/chinese"), 0};
    chinese.atLeast = true;
    BenchTarget padded{"40-line receipt in padded rows, times faster (shown, no target)", "x",
                       timesFaster("text", "renderFortyLinesPadded"), 0};
    padded.atLeast = true;
    return runBenchmarksWithTargets(argc, argv,
                                    {text, code128, qr, chinese, padded,
                                     caseTimeTarget("40-line kitchen ticket rendered", "renderKitchenTicket", "ms", 100),
                                     caseTimeTarget("200-line receipt rendered", "renderReceipt", "ms", 100),
                                     caseTimeTarget("label rendered", "renderLabel", "ms", 100)});
}
