// Time to render whole tickets to printer bytes: a 40-line kitchen ticket and a 200-line receipt.
#include "bench_targets.h"
#include "print_job_builder.h"
#include "pub/printer/printer_utils.h"

#include <benchmark/benchmark.h>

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

} // namespace

BENCHMARK(renderKitchenTicket)->Unit(benchmark::kMicrosecond);
BENCHMARK(renderReceipt)->Unit(benchmark::kMicrosecond);
BENCHMARK(renderLabel)->Unit(benchmark::kMicrosecond);
// Targets: a cashier expects the printer to start at once after the payment; a ticket rendered to
// printer bytes within 100 ms shows no wait at the counter.
CASHIER_BENCHMARK_MAIN(caseTimeTarget("40-line kitchen ticket rendered", "renderKitchenTicket", "ms", 100),
                       caseTimeTarget("200-line receipt rendered", "renderReceipt", "ms", 100),
                       caseTimeTarget("label rendered", "renderLabel", "ms", 100));
