// A thousand pushed print jobs for four network printers, through intake, the per-printer queues and
// their worker threads into four printer sinks. Reports jobs per second and the longest time from a
// push to its first byte at the printer. The fixed 1 s wait of each job (and the short pauses around
// the connection) run on a fake clock, so what is measured is the engine's own work and queueing.
//
// BM_FirstJobOfAProcess runs this program again with "--first-job", ten times: each run is a fresh
// process as at a login (the log written, the printer list set, its worker and the receipt encoder's
// table ready), that pushes a receipt and times the push to its first byte at a printer sink on the
// real clock (the 1 s wait included), then a second receipt the same way. The figures are the
// medians of the ten runs and the slowest first receipt: every process, not the usual one, must
// keep within the target.
#include "bench_main.h"
#include "bench_targets.h"
#include "event_wait.h"
#include "fake_clock.h"
#include "fake_print_flow_api.h"
#include "packages/escpos/gbk_codec.h"
#include "print_job_builder.h"
#include "idle_clock.h"
#include "printer_sink.h"
#include "pub/log/log_helper.h"
#include "pub/log/log_work.h"
#include "pub/printer/printer_manager.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

using namespace PrintJobBuilder;

namespace {

// 1,000 jobs; 20 in short mode.
const int kJobs = int(benchSize(1000, 20));
constexpr int kPrinters = 4;

// A job as the server pushes it for one printer, printed once.
PrintContent pushedJob(const QList<QList<ContentList>> &rows, const QString &printId, const QString &flowId,
                       const QString &deviceId, qint64 printTime)
{
    PrintContent c = job(rows);
    c.printId = printId;
    c.flowId = flowId;
    c.deviceId = deviceId;
    c.printTime = printTime;
    c.printNum = 1;
    return c;
}

PrintContent kitchenTicket(int n, const QString &deviceId, qint64 printTime)
{
    QList<QList<ContentList>> rows;
    rows.append({styled(text(QStringLiteral("后厨单 %1").arg(n)), "2", "1", true)});
    for (int i = 0; i < 12; ++i)
        rows.append({text(QStringLiteral("宫保鸡丁 (微辣)"), QStringLiteral("x%1").arg(i + 1))});
    return pushedJob(rows, QStringLiteral("p-%1").arg(n), QStringLiteral("f-%1").arg(n), deviceId, printTime);
}

// The application of the measuring process, made by the first case that needs one.
void ensureBenchApp()
{
    static int argc = 1;
    static char name[] = "printer_dispatch_bench";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

void BM_PushToPrinters(benchmark::State &state)
{
    ensureBenchApp();
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    for (auto _ : state) {
        FakeClock clock;
        FakePrintFlowApi api;
        auto manager = std::make_unique<PrinterManager>();
        std::vector<std::unique_ptr<PrinterSink>> sinks;
        QList<PrintInfo> printers;
        for (int p = 0; p < kPrinters; ++p) {
            sinks.push_back(std::make_unique<PrinterSink>());
            // A printer on the network answers the status request after each job at once; one that
            // stays silent is waited out by every job (the pace of a broken printer, not the engine's).
            sinks.back()->answerStatus(QByteArray(1, '\x00'));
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
        // The program takes each push and each timer in a turn of its event loop, after which the
        // finished jobs' deleteLater() is carried out. Called from here, outside any loop, those
        // deletes would wait to the end: they would pile up in the posted-event queue, which every
        // turn walks through, and slow each job by all the jobs before it. Each step carries them
        // out as the program's next turn would.
        IdleClock::run(
            clock, qint64(kJobs) * 2000,
            [&] {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                return api.reports.size() >= kJobs;
            },
            100);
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

// The 40-line receipt of a dine-in order as the server pushes it: a title, the order, 36 goods lines,
// the total and the invoice QR.
PrintContent pushedReceipt(int n, const QString &deviceId, qint64 printTime)
{
    QList<QList<ContentList>> rows;
    rows.append({styled(text(QStringLiteral("Ombrix 餐厅 Restaurant")), "2", "1", true)});
    rows.append({divided(text(QStringLiteral("订单号"), QStringLiteral("20240501%1").arg(n, 4, 10, QLatin1Char('0'))))});
    for (int i = 0; i < 36; ++i)
        rows.append({element(QStringLiteral("skuName"), QString(), QStringLiteral("珍珠奶茶 Bubble Milk Tea (large) x1")),
                     styled(element(QStringLiteral("goodsAmount"), QString(), QStringLiteral("18.00")), "0", "2")});
    rows.append({text(QStringLiteral("合计 Total"), QStringLiteral("648.00"))});
    rows.append({element(QStringLiteral("electronicInvoiceUrl"), QString(), QStringLiteral("https://invoice.example/q/%1").arg(n))});
    return pushedJob(rows, QStringLiteral("r-%1").arg(n), QStringLiteral("rf-%1").arg(n), deviceId, printTime);
}

// One fresh process: milliseconds from the push to the first byte at the printer, of the first
// receipt and then of a second one, printed as "<first> <second>". Exit code 1 when a job did not
// print.
int firstJobRun()
{
    FakePrintFlowApi api;
    PrinterSink sink;
    if (!sink.listenOnFreeLoopback())
        return 1;
    sink.answerStatus(QByteArray(1, '\x00'));
    // As at a login: the log has been written to, the printer list is set and its worker is ready.
    LogWork::writeLog(QStringLiteral("first print job run"), LogErrorType::isolate);
    PrinterManager manager;
    PrintInfo info;
    info.deviceId = QStringLiteral("d0");
    info.deviceIp = sink.address().toString();
    info.connectType = QStringLiteral("1");
    info.printType = QStringLiteral("0");
    info.status = QStringLiteral("1");
    info.paperWidth = QStringLiteral("2");
    info.isMultiColumn = QStringLiteral("1");
    manager.resetPrinterList({info});
    const auto ready = [&] {
        const auto it = manager.printerTaskMap.find(QStringLiteral("d0"));
        return it != manager.printerTaskMap.end() && it->second->workerReady();
    };
    if (!waitForEvents(ready, 10000))
        return 1;
    // The receipt encoder's table, which the printer list has built on a pooled thread a few
    // milliseconds after it was set, is ready: at a login it is, long before the first order.
    if (!waitForEvents([] { return GbkCodec::isPrepared(); }, 10000))
        return 1;
    // The start's log lines are on disk (the program writes them within half a second), as they are
    // long before a first order comes in.
    QCoro::waitFor(LogHelper::instance().flushAll());

    QElapsedTimer clock;
    clock.start();
    qint64 pushedAt = 0;
    qint64 firstByteAt = 0;
    QObject::connect(&sink, &PrinterSink::bytesReceived, &sink, [&](int, qsizetype) {
        if (firstByteAt == 0)
            firstByteAt = clock.nsecsElapsed();
    });
    double figures[2] = {};
    for (int n = 0; n < 2; ++n) {
        const QString message = QString::fromStdString(
            pushedReceipt(n, QStringLiteral("d0"), AppClock::currentMSecsSinceEpoch()).toJson().dump());
        firstByteAt = 0;
        pushedAt = clock.nsecsElapsed();
        manager.checkMQTTPrinterContent(message);
        if (!waitForEvents([&] { return api.reports.size() > n; }, 20000) || api.reports.last().status != u"2"
            || firstByteAt == 0)
            return 1;
        figures[n] = double(firstByteAt - pushedAt) / 1e6;
    }
    std::printf("%.3f %.3f\n", figures[0], figures[1]);
    std::fflush(stdout);
    return 0;
}

void BM_FirstJobOfAProcess(benchmark::State &state)
{
    ensureBenchApp();
    if (benchSkippedInShortMode(state, "ten fresh processes of a second's print wait each"))
        return;
    // In the one program of all benchmarks a run names this file's program before its flag.
    QStringList arguments{QStringLiteral("--first-job")};
    if (const cashier_bench::Program *program = cashier_bench::currentProgram())
        arguments.prepend(QString::fromStdString(program->name));
    constexpr int runs = 10;
    for (auto _ : state) {
        std::vector<double> first;
        std::vector<double> second;
        for (int r = 0; r < runs; ++r) {
            QProcess run;
            run.start(QCoreApplication::applicationFilePath(), arguments);
            if (!run.waitForFinished(60000) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
                state.SkipWithError("a first-job run failed");
                return;
            }
            const QList<QByteArray> parts = run.readAllStandardOutput().trimmed().split(' ');
            if (parts.size() != 2) {
                state.SkipWithError("a first-job run printed no figures");
                return;
            }
            first.push_back(parts[0].toDouble());
            second.push_back(parts[1].toDouble());
        }
        std::sort(first.begin(), first.end());
        std::sort(second.begin(), second.end());
        state.SetIterationTime(first[runs / 2] / 1e3);
        state.counters["first_job_ms"] = first[runs / 2];
        state.counters["first_job_max_ms"] = first.back();
        state.counters["second_job_ms"] = second[runs / 2];
    }
}

} // namespace

BENCHMARK(BM_FirstJobOfAProcess)->Iterations(benchIterations(1))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PushToPrinters)->Iterations(benchIterations(1))->UseManualTime()->Unit(benchmark::kMillisecond);
// Targets: a rush of pushed orders is printed as fast as the printers go; at 100 jobs a second or
// more the engine's own work adds no wait beside a printer's second or so a ticket. The first
// receipt of a process reaches its printer within the job's 1 s wait and 5 ms, as later ones do, in
// every process: a cashier's first order of the day is not the slow one.
CASHIER_BENCH_PROGRAM_MAIN(argc, argv)
{
    if (argc == 2 && std::string_view(argv[1]) == "--first-job") {
        TempHomeApplication app(argc, argv);
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        return firstJobRun();
    }
    return runBenchmarksWithTargets(
        argc, argv,
        {caseCounterAtLeastTarget("pushed print jobs over four printers", "BM_PushToPrinters", "jobs_per_s", "jobs/s", 100),
         caseCounterTarget("first receipt of a process, push to its first byte (1 s wait included)",
                           "BM_FirstJobOfAProcess", "first_job_ms", "ms", 1005),
         caseCounterTarget("first receipt of the slowest process of ten", "BM_FirstJobOfAProcess",
                           "first_job_max_ms", "ms", 1005)});
}
