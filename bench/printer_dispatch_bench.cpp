// A thousand pushed print jobs for four network printers, through intake, the per-printer queues and
// their worker threads into four printer sinks. Reports jobs per second and the longest time from a
// push to its first byte at the printer. The fixed 1 s wait of each job (and the short pauses around
// the connection) run on a fake clock, so what is measured is the engine's own work and queueing.
#include "bench_targets.h"
#include "fake_clock.h"
#include "fake_print_flow_api.h"
#include "print_job_builder.h"
#include "idle_clock.h"
#include "printer_sink.h"
#include "pub/printer/printer_manager.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace PrintJobBuilder;

namespace {

// 1,000 jobs; 20 in short mode.
const int kJobs = int(benchSize(1000, 20));
constexpr int kPrinters = 4;

PrintContent kitchenTicket(int n, const QString &deviceId, qint64 printTime)
{
    QList<QList<ContentList>> rows;
    rows.append({styled(text(QStringLiteral("后厨单 %1").arg(n)), "2", "1", true)});
    for (int i = 0; i < 12; ++i)
        rows.append({text(QStringLiteral("宫保鸡丁 (微辣)"), QStringLiteral("x%1").arg(i + 1))});
    PrintContent c = job(rows);
    c.printId = QStringLiteral("p-%1").arg(n);
    c.flowId = QStringLiteral("f-%1").arg(n);
    c.deviceId = deviceId;
    c.printTime = printTime;
    c.printNum = 1;
    return c;
}

void BM_PushToPrinters(benchmark::State &state)
{
    static int argc = 1;
    static char name[] = "printer_dispatch_bench";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    for (auto _ : state) {
        FakeClock clock;
        FakePrintFlowApi api;
        auto manager = std::make_unique<PrinterManager>();
        std::vector<std::unique_ptr<PrinterSink>> sinks;
        QList<PrintInfo> printers;
        for (int p = 0; p < kPrinters; ++p) {
            sinks.push_back(std::make_unique<PrinterSink>());
            if (!sinks.back()->listenOnFreeLoopback()) {
                state.SkipWithError("no free loopback address for a printer sink");
                return;
            }
            PrintInfo info;
            info.deviceId = QStringLiteral("d%1").arg(p);
            info.deviceIp = sinks.back()->address().toString();
            info.connectType = QStringLiteral("1");
            info.printType = QStringLiteral("0");
            info.status = QStringLiteral("1");
            info.paperWidth = QStringLiteral("2");
            printers.append(info);
        }
        manager->resetPrinterList(printers);

        QStringList messages;
        for (int n = 0; n < kJobs; ++n)
            messages.append(QString::fromStdString(
                kitchenTicket(n, QStringLiteral("d%1").arg(n % kPrinters), AppClock::currentMSecsSinceEpoch())
                    .toJson()
                    .dump()));

        QElapsedTimer real;
        real.start();
        // Jobs reach each printer in push order, one connection per job.
        std::vector<std::vector<qint64>> pushedAt(kPrinters);
        qint64 longest = 0;
        for (int p = 0; p < kPrinters; ++p) {
            QObject::connect(sinks[p].get(), &PrinterSink::bytesReceived, sinks[p].get(),
                             [&, p, seen = std::make_shared<int>(-1)](int index, qsizetype) {
                                 if (index <= *seen || index >= int(pushedAt[p].size()))
                                     return;
                                 *seen = index;
                                 longest = std::max(longest, real.nsecsElapsed() - pushedAt[p][index]);
                             });
        }
        for (int n = 0; n < kJobs; ++n) {
            pushedAt[n % kPrinters].push_back(real.nsecsElapsed());
            manager->checkMQTTPrinterContent(messages.at(n));
        }
        IdleClock::run(clock, qint64(kJobs) * 2000, [&] { return api.reports.size() >= kJobs; }, 100);
        const double seconds = double(real.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);

        int printed = 0;
        for (const auto &r : std::as_const(api.reports))
            printed += r.status == QLatin1String("2");
        if (printed != kJobs)
            state.SkipWithError("not every job was printed");
        state.counters["jobs_per_s"] = kJobs / seconds;
        state.counters["max_push_to_wire_ms"] = double(longest) / 1e6;
        manager.reset();
        IdleClock::settle();
    }
    qInstallMessageHandler(nullptr);
}

} // namespace

BENCHMARK(BM_PushToPrinters)->Iterations(benchIterations(1))->UseManualTime()->Unit(benchmark::kMillisecond);
// Target: a rush of pushed orders is printed as fast as the printers go; at 100 jobs a second or
// more the engine's own work adds no wait beside a printer's second or so a ticket.
CASHIER_BENCHMARK_MAIN(caseCounterAtLeastTarget("pushed print jobs over four printers", "BM_PushToPrinters", "jobs_per_s",
                                                "jobs/s", 100));
