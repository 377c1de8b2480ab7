// The print settings page's printer list with 1,000 printers.
//
// BM_CashierFilter: the printers of this cashier kept from a reply of 1,000 (every tenth a USB
// printer of another cashier).
// BM_CardTexts: the texts and colours of 1,000 cards (labels, description lines, corner tag).
// BM_ResetPrinterList: the printing engine's list replaced by 1,000 cloud printers.
#include "bench_main.h"
#include "intl/messages.h"
#include "module/config_manager/print_manager_logic.h"
#include "pub/printer/printer_manager.h"
#include "pub/printer/printer_utils.h"

#include <benchmark/benchmark.h>

namespace printer_list_bench {

QList<PrintInfo> printers(int count)
{
    QList<PrintInfo> list;
    for (int i = 0; i < count; ++i) {
        PrintInfo p;
        p.deviceId = QStringLiteral("p%1").arg(i);
        p.deviceName = QStringLiteral("Printer %1").arg(i);
        p.connectType = i % 10 == 0 ? QStringLiteral("2") : QStringLiteral("0");
        p.bindCashierId = i % 20 == 0 ? QStringLiteral("c-1") : QStringLiteral("c-2");
        p.brandType = QStringLiteral("4");
        p.paperWidth = QStringLiteral("2");
        p.status = i % 3 == 0 ? QStringLiteral("2") : QStringLiteral("1");
        p.connectStatus = QStringLiteral("1");
        p.cashierStallList = QStringList{QStringLiteral("Front"), QStringLiteral("Bar")};
        p.kitchenStallList = QStringList{QStringLiteral("Hot dishes")};
        list << p;
    }
    return list;
}

void BM_CashierFilter(benchmark::State &state)
{
    const QList<PrintInfo> reply = printers(1000);
    for (auto _ : state)
        benchmark::DoNotOptimize(PrinterUtils::getCurDeviceUsbAndBlueAndBuildInPrinter(reply, QStringLiteral("c-1")));
}
BENCHMARK(BM_CashierFilter)->Unit(benchmark::kMicrosecond);

void BM_CardTexts(benchmark::State &state)
{
    Messages::install();
    const QList<PrintInfo> list = printers(1000);
    for (auto _ : state) {
        for (const PrintInfo &p : list) {
            benchmark::DoNotOptimize(PrintManagerLogic::getStallNameList(p));
            benchmark::DoNotOptimize(PrintManagerLogic::getStatusDes(p.status));
            benchmark::DoNotOptimize(PrintManagerLogic::getPrinterConnectDes(p));
            benchmark::DoNotOptimize(PrintManagerLogic::getPrinterConnectColor(p));
            benchmark::DoNotOptimize(PrintManagerLogic::getConnectTypeImage(p.connectType));
        }
    }
}
BENCHMARK(BM_CardTexts)->Unit(benchmark::kMillisecond);

void BM_ResetPrinterList(benchmark::State &state)
{
    QList<PrintInfo> list = printers(1000);
    for (PrintInfo &p : list)
        p.connectType = QStringLiteral("0");
    for (auto _ : state)
        PrinterManager::instance().resetPrinterList(list);
}
BENCHMARK(BM_ResetPrinterList)->Unit(benchmark::kMicrosecond);

} // namespace printer_list_bench

// A reload of the whole list stays well below a frame's worth of work per step.
CASHIER_QT_BENCHMARK_MAIN(caseTimeTarget("cashier filter of 1,000 printers", "BM_CashierFilter", "ms", 20),
                          caseTimeTarget("texts of 1,000 printer cards", "BM_CardTexts", "ms", 150),
                          caseTimeTarget("engine list replaced by 1,000 printers", "BM_ResetPrinterList", "ms", 20));
