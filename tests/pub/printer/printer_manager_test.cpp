/*
 * Drives the printer engine from a pushed job to the report the server gets, against printers that
 * are sockets on loopback addresses. PrinterManager checks a job and hands it to the USB callback
 * or to the PrinterTask of its network printer, whose worker connects, writes the bytes and asks
 * for the status. The outcome shows in api.reports, "2" for printed and "3" for failed. Most tests
 * run on a fake clock that moves inside run(), so they push, let time pass and then look at
 * reports and connections. Many then run on for minutes to show that nothing is sent or reported
 * twice. The tests on the system clock use real threads instead.
 */
#include "deep_json.h"
#include "fake_clock.h"
#include "log_capture.h"
#include "fake_print_flow_api.h"
#include "print_job_builder.h"
#include "idle_clock.h"
#include "printer_sink.h"
#include "pub/printer/network_printer.h"
#include "pub/printer/network_printer_worker.h"
#include "pub/printer/printer_manager.h"
#include "pub/printer/printer_status.h"
#include "pub/printer/printer_task.h"
#include "pub/printer/printer_utils.h"
#include "net/local/sp_manager.h"
#include "temp_home.h"
#include "utils/app_clock.h"

#include <QCoro/QCoroTask>

#include <QElapsedTimer>
#include <QMap>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace PrintJobBuilder;
using IdleClock::run;
using IdleClock::settle;

namespace {

// An enabled printer reached over the network. printType "0" stands for a receipt printer and "1"
// for a label printer, which decides both the job's bytes and the status request that follows
// them.
PrintInfo netPrinter(const QString &deviceId, const QString &ip, const QString &printType = QStringLiteral("0"))
{
    PrintInfo p;
    p.deviceId = deviceId;
    p.deviceIp = ip;
    p.connectType = QStringLiteral("1");
    p.printType = printType;
    p.status = QStringLiteral("1");
    p.paperWidth = QStringLiteral("2");
    return p;
}

PrintInfo usbPrinter(const QString &deviceId)
{
    PrintInfo p;
    p.deviceId = deviceId;
    p.connectType = QStringLiteral("2");
    // A USB printer needs this name: without it the engine fails the job, as
    // PrintersThatCannotTakeTheJobFailIt shows.
    p.windowsPrintId = QStringLiteral("XP-80C");
    p.printType = QStringLiteral("0");
    p.status = QStringLiteral("1");
    return p;
}

// Print id and flow id are both made from id: "1" gives p-1 and f-1. Using an id twice within one
// manager makes the second push a repeat, which is dropped, so tests that loop have to vary it.
// The number of rows sets how many bytes the job takes.
PrintContent ticket(const QString &id, const QString &deviceId, qint64 printTime, int rows = 3)
{
    QList<QList<ContentList>> r;
    for (int i = 0; i < rows; ++i)
        r.append({text(QStringLiteral("宫保鸡丁 Kung Pao chicken, line %1 of the kitchen ticket").arg(i),
                       QStringLiteral("x2"))});
    PrintContent c = job(r);
    c.printId = QStringLiteral("p-") + id;
    c.flowId = QStringLiteral("f-") + id;
    c.deviceId = deviceId;
    c.printTime = printTime;
    c.printNum = 1;
    return c;
}

QString wire(const PrintContent &c) { return QString::fromStdString(c.toJson().dump()); }

// A cashier with its printer engine, a fake server side and a fake clock.
struct PrintingFixture : ::testing::Test {
    // The clock and the server side stand before the manager, so they are also destroyed after it.
    FakeClock clock;
    FakePrintFlowApi api;
    std::unique_ptr<PrinterManager> manager = std::make_unique<PrinterManager>();
    QList<std::pair<QString, QString>> usbJobs; // printId, deviceId of jobs handed to the USB queue

    void SetUp() override
    {
        // USB jobs are recorded instead of printed. A test of the intake checks can therefore see
        // at once whether a job was accepted, without a worker and without moving the clock.
        manager->setUsbQueue([this](const PrintContent &c, const PrinterDevice &d) {
            usbJobs.append({c.printId.value_or(QString()), d.deviceId});
        });
    }
    void TearDown() override
    {
        // The manager goes first, and the events it leaves behind are then worked off while the
        // fake clock and the fake server still exist.
        manager.reset();
        settle();
    }

    // Print times have to come from this clock, which the fake one drives. Real time would make
    // the age checks judge a job wrongly.
    qint64 now() const { return AppClock::currentMSecsSinceEpoch(); }
    std::unique_ptr<PrinterSink> sink()
    {
        auto s = std::make_unique<PrinterSink>();
        // EXPECT, not ASSERT: the fatal form returns without a value and so can't be used in a
        // function that returns one.
        EXPECT_TRUE(s->listenOnFreeLoopback());
        return s;
    }
    // A printer that refuses connections: its sink keeps the port held while it refuses, so no other
    // socket starts listening there.
    std::unique_ptr<PrinterSink> refusingSink()
    {
        auto s = sink();
        s->refuse();
        return s;
    }
    // Makes a refusing printer accept connections at the same address, as a printer that has been
    // switched back on would.
    void capture(PrinterSink &s) { s.capture(); }
    QString ip(const PrinterSink &s) const { return s.address().toString(); }
    void push(const PrintContent &c) { manager->checkMQTTPrinterContent(wire(c)); }
    // count is the total since api.reports was last cleared, not the number of new reports, so the
    // call returns at once if enough have come already. fakeMs bounds the wait in fake time, and
    // stepMs is how far the clock moves between two looks.
    bool waitReports(int count, qint64 fakeMs = 10 * 60 * 1000, int stepMs = 50)
    {
        return run(clock, fakeMs, [&] { return api.reports.size() >= count; }, stepMs);
    }
};

} // namespace

TEST_F(PrintingFixture, PushedJobIsPrintedAfterTheWaitAndReportedPrinted)
{
    auto printer = sink();
    manager->resetPrinterList({netPrinter(QStringLiteral("d1"), ip(*printer))});
    const PrintContent job = ticket(QStringLiteral("1"), QStringLiteral("d1"), now());
    push(job);

    // 900 ms is short of the 1 s hand-over wait, so a connection seen now would be one made too
    // early.
    run(clock, 900);
    EXPECT_EQ(printer->connectionCount(), 0) << "the worker waits 1 s before it connects";
    ASSERT_TRUE(waitReports(1));
    EXPECT_EQ(api.reports.at(0).flowId, QStringLiteral("f-1"));
    EXPECT_EQ(api.reports.at(0).status, QStringLiteral("2"));
    // The bytes are complete only once the connection has been closed.
    ASSERT_TRUE(printer->waitForClosed(1));
    const QByteArray bytes = printer->connectionBytes(0);
    // The reference is generated with the settings the configured printer ends up with: paper "2",
    // no brand and the default for multiple columns.
    auto expected = PrinterUtils::instance().generatorEscPosNow(job, QStringLiteral("2"), QString(), QStringLiteral("1"));
    ASSERT_TRUE(expected.has_value());
    EXPECT_EQ(bytes, QByteArray("\x1b\x40", 2) + expected->join() + QByteArray("\x1d\x72\x01", 3))
        << "ESC @, then every package in order, then the status request";
}

TEST_F(PrintingFixture, JobHandedToANewWorkerBeforeItIsReadyIsSentOnceItIs)
{
    auto printer = sink();
    // The task is used without a manager, so the job is handed over before its worker has had a
    // chance to start.
    PrinterTask task(ip(*printer));
    PrinterDevice device = PrinterDevice::fromPrintInfo(netPrinter(QStringLiteral("d1"), ip(*printer)));
    PrintContent job = ticket(QStringLiteral("1"), QStringLiteral("d1"), now());
    // Each copy is a job of its own on the wire: three copies make three connections and three
    // reports.
    job.printNum = 3;
    task.addTask(job, device);
    EXPECT_FALSE(task.workerReady()) << "the worker has not answered yet";
    ASSERT_TRUE(waitReports(3));
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-1")), QStringList({"2", "2", "2"})) << "each copy printed and reported";
    EXPECT_EQ(printer->connectionCount(), 3);
}

TEST_F(PrintingFixture, RefusingPrinterIsRetriedOnTheScheduleThenFailed)
{
    auto printer = refusingSink();
    const QString address = ip(*printer);
    manager->resetPrinterList({netPrinter(QStringLiteral("d1"), address)});
    PrinterTask *task = manager->printerTaskMap.at(QStringLiteral("d1"));
    QList<qint64> firstAttempts; // fake time of each job attempt's first refused connect
    int connectTexts = 0;
    // Each refused connect sends a text that holds its number within the attempt. The text with
    // number 1 marks the start of an attempt and gives its time, while every connect text is
    // counted.
    QObject::connect(task, &PrinterTask::workerText, task, [&](const QString &t) {
        if (t.startsWith(QStringLiteral("打印失败!第1次连接ESC/POS打印机异常:")))
            firstAttempts.append(AppClock::monotonicMs());
        if (t.startsWith(QStringLiteral("打印失败!第")))
            ++connectTexts;
    });
    LogCapture log;
    const qint64 start = AppClock::monotonicMs();
    push(ticket(QStringLiteral("1"), QStringLiteral("d1"), now()));

    ASSERT_TRUE(waitReports(1, 20 * 60 * 1000));
    // The report comes with the first failure, long before the job is given up, so the end of the
    // retries has to be seen in the log.
    ASSERT_TRUE(run(clock, 20 * 60 * 1000, [&] { return !log.matching(QStringLiteral("丢弃打印任务")).isEmpty(); }, 50));
    run(clock, 5 * 60 * 1000, {}, 1000); // nothing more comes
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-1")), QStringList({"3"}))
        << "failed at once; the server is not told again when the job is given up";
    EXPECT_EQ(log.matching(QStringLiteral(" isolate 打印失败,重试超过6次,丢弃打印任务 flowId: f-1")).size(), 1)
        << "the line names the limit that ended the job";
    EXPECT_TRUE(log.matching(QStringLiteral("超过30分钟")).isEmpty());
    ASSERT_EQ(firstAttempts.size(), 7) << "the first attempt and six retries";
    EXPECT_EQ(connectTexts, 7 * 3) << "three connect texts per attempt; the fourth failure is the result";
    // The 1 s hand-over wait comes before the first connect as well.
    EXPECT_NEAR(firstAttempts.at(0) - start, 1000, 100);
    // Each attempt: 1 s wait, four connects 500/1000/1500 ms apart; then the retry delay.
    const QList<qint64> delays = {10000, 20000, 40000, 60000, 60000, 60000};
    // For the first retry: 500 + 1000 + 1500 = 3000 ms of connects, 10000 ms of delay and 1000 ms
    // of waiting make 14000 ms between the two first connects.
    for (int i = 0; i < delays.size(); ++i)
        EXPECT_NEAR(firstAttempts.at(i + 1) - firstAttempts.at(i), 3000 + delays.at(i) + 1000, 200) << "retry " << i + 1;
    // The server hears of the failure when the fourth connect of the first attempt is refused, 3 s
    // after the first one, and not when the retries are used up.
    EXPECT_NEAR(api.reports.at(0).atMs - firstAttempts.at(0), 3000, 200);
}

// A job counts as printed when the printer says so: after the job it is asked for its status with
// a request it answers once it has processed everything before it. A printer that never answered
// keeps the rule of the acknowledged bytes, and the log says which rule a job went by.
TEST_F(PrintingFixture, JobIsPrintedOnThePrintersStatusAnswer)
{
    enum class Sink { answers, neverReads, readsSilently, resetsMidJob };
    struct Case {
        const char *name;
        const char *printType; // "0" ESC/POS, "1" label (TSPL)
        Sink sink;
        QByteArray answer;
        const char *status;
        const char *logged;
    };
    const Case cases[] = {
        {"answers ready", "0", Sink::answers, QByteArray(1, '\x00'), "2", "按打印机应答计为打印成功"},
        {"near the paper's end is still ready", "0", Sink::answers, QByteArray(1, '\x03'), "2", "按打印机应答计为打印成功"},
        {"a label printer answers ready", "1", Sink::answers, QByteArray(1, '\x20'), "2", "按打印机应答计为打印成功"},
        {"answers paper out", "0", Sink::answers, QByteArray(1, '\x0c'), "3", "打印机状态异常:打印机缺纸"},
        {"a label printer answers paper out", "1", Sink::answers, QByteArray(1, '\x04'), "3", "打印机状态异常:打印机缺纸"},
        {"a label printer answers cover open", "1", Sink::answers, QByteArray(1, '\x40'), "3", "打印机状态异常:打印机开盖"},
        {"reads and never answers", "0", Sink::readsSilently, {}, "2", "按已确认字节计为打印成功"},
        {"sends one byte more than an answer may hold, none of it an answer", "0", Sink::answers,
         QByteArray(int(NetworkPrinter::maxStatusReplyBytes) + 1, '\x90'), "3", "打印机返回的数据超过65536字节"},
        {"accepts and never reads", "0", Sink::neverReads, {}, "3", "the printer took no data for 20000 ms"},
        {"resets in the middle of the job", "0", Sink::resetsMidJob, {}, "3", "socket写入异常"},
        {"a label printer resets in the middle", "1", Sink::resetsMidJob, {}, "3", "socket写入异常"},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Whether a printer answers is remembered beyond a single job. Without forgetting it, a
        // silent case could be judged by what an earlier case had taught.
        PrinterStatus::forgetAll();
        LogCapture log;
        auto printer = sink();
        switch (c.sink) {
        case Sink::answers:
            printer->answerStatus(c.answer);
            break;
        case Sink::neverReads:
            printer->hang();
            break;
        case Sink::readsSilently:
            break;
        case Sink::resetsMidJob:
            // 200 bytes are fewer than a job of 20 rows takes, so the connection breaks while data
            // is still being written.
            printer->dropAfter(200);
            break;
        }
        // A new device and ticket id for each case, since a repeated ticket id would be dropped as
        // a duplicate and no report would come.
        const QString deviceId = QStringLiteral("d") + QString::number(++n);
        manager->resetPrinterList({netPrinter(deviceId, ip(*printer), QString::fromLatin1(c.printType))});
        const QString id = QString::number(n);
        // A printer that never reads and never answered is judged by the bytes it acknowledged:
        // its job is larger than its buffers take.
        const PrintContent job = ticket(id, deviceId, now(), c.sink == Sink::neverReads ? 200 : 20);
        push(job);
        // Steps as short as the writer's polls, so that its stall rule, not the queue's watchdog,
        // ends a job that is never read.
        ASSERT_TRUE(waitReports(int(api.reports.size()) + 1, 20 * 60 * 1000, NetworkPrinter::takenPollMs));
        run(clock, 5 * 60 * 1000, {}, 1000); // nothing more comes
        EXPECT_EQ(api.statusesOf(QStringLiteral("f-") + id), QStringList{QString::fromLatin1(c.status)});
        EXPECT_EQ(printer->connectionCount(), 1) << "a job the printer holds is never sent again";
        EXPECT_FALSE(log.matching(QString::fromUtf8(c.logged)).isEmpty()) << log.lines().join('\n').toStdString();
        // Checked only where the sink reads everything. In the other cases the request may never
        // reach the printer.
        if (c.sink == Sink::answers || c.sink == Sink::readsSilently) {
            // ESC/POS printers are asked with GS r 1 and label printers with ESC ! ?, so the
            // request has to match the language of the job.
            const QByteArray request = c.printType == std::string("0") ? QByteArray("\x1d\x72\x01", 3) : QByteArray("\x1b!?", 3);
            EXPECT_TRUE(printer->connectionBytes(0).endsWith(request)) << "the request follows the job";
        }
    }

    // A printer that has answered once is expected to answer: when it falls silent, its job fails.
    PrinterStatus::forgetAll();
    auto printer = sink();
    printer->answerStatus(QByteArray(1, '\x00'));
    manager->resetPrinterList({netPrinter(QStringLiteral("d0"), ip(*printer))});
    push(ticket(QStringLiteral("a"), QStringLiteral("d0"), now()));
    // This first answer is what marks the printer as one that answers. The silence set below would
    // otherwise be judged by the acknowledged bytes and count as printed.
    ASSERT_TRUE(waitReports(int(api.reports.size()) + 1));
    printer->answerStatus(std::nullopt);
    LogCapture log;
    push(ticket(QStringLiteral("b"), QStringLiteral("d0"), now()));
    ASSERT_TRUE(waitReports(int(api.reports.size()) + 1));
    run(clock, 5 * 60 * 1000, {}, 1000);
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-a")), QStringList{"2"});
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-b")), QStringList{"3"});
    EXPECT_EQ(log.matching(QStringLiteral("打印机未应答状态查询")).size(), 1) << log.lines().join('\n').toStdString();
    // One connection for each job: the failed one is not sent again.
    EXPECT_EQ(printer->connectionCount(), 2);
}

// Whether a printer answers is kept with the settings: after a restart, a printer that answered
// before and has fallen silent (jammed, out of paper) gets its first job failed, not counted
// printed on the bytes it acknowledged.
TEST(PrinterStatusAcrossStarts, APrinterKnownToAnswerIsExpectedToAnswerAfterARestart)
{
    // Gives the test a home of its own, set up before the settings are loaded, so that what is
    // remembered here is written there.
    TempHome home;
    FakeClock clock;
    ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
    FakePrintFlowApi api;
    PrinterStatus::forgetAll();
    PrinterSink printer;
    ASSERT_TRUE(printer.listenOnFreeLoopback());
    const QString address = printer.address().toString();
    printer.answerStatus(QByteArray(1, '\x00'));
    // Counts all reports since the start of the test, which is why the second run waits for 2.
    const auto waitReports = [&](int count) {
        return run(clock, 10 * 60 * 1000, [&] { return int(api.reports.size()) >= count; }, 50);
    };
    {
        // The inner block is the program's first run. At its end the manager is destroyed and its
        // worker goes with it.
        PrinterManager manager;
        manager.resetPrinterList({netPrinter(QStringLiteral("d1"), address)});
        manager.checkMQTTPrinterContent(wire(ticket(QStringLiteral("a"), QStringLiteral("d1"), AppClock::currentMSecsSinceEpoch())));
        ASSERT_TRUE(waitReports(1));
        EXPECT_EQ(api.statusesOf(QStringLiteral("f-a")), QStringList{"2"});
        // The settings follow the report with a delay, so the clock has to move on before they can
        // be checked. The list must hold exactly this address.
        ASSERT_TRUE(run(clock, 1000, [&] {
            return SpManager::getStringList(QString::fromLatin1(PrinterStatus::rememberedKey)) == QStringList{address};
        }, 10));
        EXPECT_TRUE(SpManager::loadFile(SpManager::preferencesFilePath())->contains(PrinterStatus::rememberedKey))
            << "on disk, for the next start";
    }
    settle();

    // The next start: the process has forgotten, the settings have not.
    PrinterStatus::forgetAll(false);
    // The same sink at the same address, now silent. The address is what the remembered list
    // holds, so a new sink elsewhere would count as an unknown printer.
    printer.answerStatus(std::nullopt);
    LogCapture log;
    PrinterManager manager;
    manager.resetPrinterList({netPrinter(QStringLiteral("d1"), address)});
    manager.checkMQTTPrinterContent(wire(ticket(QStringLiteral("b"), QStringLiteral("d1"), AppClock::currentMSecsSinceEpoch())));
    ASSERT_TRUE(waitReports(2));
    run(clock, 5 * 60 * 1000, {}, 1000);
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-b")), QStringList{"3"});
    EXPECT_EQ(log.matching(QStringLiteral("打印机未应答状态查询")).size(), 1) << log.lines().join('\n').toStdString();
    // The rule of acknowledged bytes must not have been used, since it would have counted this job
    // as printed.
    EXPECT_TRUE(log.matching(QStringLiteral("按已确认字节计为打印成功")).isEmpty());
}

TEST_F(PrintingFixture, JobFailingOnceThenPrintingIsReportedFailedThenPrinted)
{
    auto printer = refusingSink();
    const QString address = ip(*printer);
    manager->resetPrinterList({netPrinter(QStringLiteral("d1"), address)});
    push(ticket(QStringLiteral("1"), QStringLiteral("d1"), now()));
    ASSERT_TRUE(waitReports(1));
    // Done after the first failure and before the retry, which comes 10 s later, so the second
    // attempt finds the printer accepting.
    capture(*printer);
    ASSERT_TRUE(waitReports(2));
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-1")), QStringList({"3", "2"}));
    // The refused connects don't count here: the one connection is that of the successful retry.
    EXPECT_EQ(printer->connectionCount(), 1);
}

namespace {
// Larger than what the connection buffers for a printer that reads nothing, so that the writer
// stalls.
PrintContent bigTicket(const QString &id, const QString &deviceId, qint64 printTime)
{
    return ticket(id, deviceId, printTime, 3000);
}
} // namespace

TEST_F(PrintingFixture, PrinterThatStopsReadingMidTicketFailsTheJobOnceWithoutResending)
{
    for (const QString &printType : {QStringLiteral("0"), QStringLiteral("1")}) {
        // Both passes share the fixture, so the count of reports has to start again at zero.
        api.reports.clear();
        auto printer = sink();
        printer->hang();
        manager->resetPrinterList({netPrinter(QStringLiteral("d1"), ip(*printer), printType)});
        // The print type is part of the id, giving "10" and "11". With one id for both passes the
        // second ticket would be dropped as a repeat.
        push(bigTicket(QStringLiteral("1") + printType, QStringLiteral("d1"), now()));
        ASSERT_TRUE(waitReports(1, 20 * 60 * 1000, 250));
        run(clock, 10 * 60 * 1000, {}, 1000);
        EXPECT_EQ(api.statusesOf(QStringLiteral("f-1") + printType), QStringList({"3"})) << printType.toStdString();
        EXPECT_EQ(printer->connectionCount(), 1) << "part of the ticket may be on paper: it is not sent again";
        // A list without a network printer ends the worker while its sink still exists, because
        // the sink is destroyed at the end of this pass.
        manager->resetPrinterList({usbPrinter(QStringLiteral("u1"))});
    }
}

// The program ends with jobs still held: those the server has not heard of are reported failed,
// once; the one that failed before and waits for its retry is not reported again.
TEST_F(PrintingFixture, JobsStillHeldAtExitAreReportedFailedOnce)
{
    auto refusing = refusingSink();
    auto silent = sink();
    silent->hang();
    manager->resetPrinterList({netPrinter(QStringLiteral("d1"), ip(*refusing)), netPrinter(QStringLiteral("d2"), ip(*silent))});
    push(ticket(QStringLiteral("1"), QStringLiteral("d1"), now()));
    ASSERT_TRUE(waitReports(1));
    // This ticket is larger than the buffers and the printer reads nothing, so it stays in flight.
    // Ticket 3 then has to wait in the queue behind it.
    push(bigTicket(QStringLiteral("2"), QStringLiteral("d2"), now()));
    push(ticket(QStringLiteral("3"), QStringLiteral("d2"), now()));
    ASSERT_TRUE(run(clock, 60000, [&] { return silent->connectionCount() >= 1; }));

    LogCapture log;
    // The jobs are first taken out of the queues and then reported. The result is 2, for tickets 2
    // and 3, because ticket 1 was reported when it first failed.
    EXPECT_EQ(manager->reportUnfinishedAtExit(manager->takeAllJobs(), 1000), 2);
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-1")), QStringList({"3"})) << "reported at its first failure";
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-2")), QStringList({"3"})) << "in flight";
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-3")), QStringList({"3"})) << "queued";
    EXPECT_EQ(log.matching(QStringLiteral("程序退出，未完成的打印任务上报失败")).size(), 2);
    run(clock, 10 * 60 * 1000, {}, 1000);
    // One report for each of the three tickets, also after ten more minutes in which a retry could
    // have run.
    EXPECT_EQ(api.reports.size(), 3) << "nothing more is reported";
}

TEST_F(PrintingFixture, PrinterThatNeverReadsFailsEveryJobThoughTheTicketFitsTheBuffers)
{
    // A ticket that the connection's buffers hold whole, so that writing it "succeeds" at once,
    // but larger than what a printer that reads nothing acknowledges.
    const PrintContent first = ticket(QStringLiteral("1"), QStringLiteral("d1"), now(), 200);
    auto bytes = PrinterUtils::instance().generatorEscPosNow(first, QStringLiteral("2"), QString(), QStringLiteral("1"));
    ASSERT_TRUE(bytes.has_value());
    // Both bounds are conditions of the test. A smaller job could be acknowledged by a printer
    // that never reads, and a larger one would stall while being written, which is another rule.
    ASSERT_GT(bytes->join().size(), 16 * 1024);
    ASSERT_LT(bytes->join().size(), NetworkPrinter::sendBufferBytes / 2);

    auto printer = sink();
    printer->hang();
    manager->resetPrinterList({netPrinter(QStringLiteral("d1"), ip(*printer))});
    push(first);
    // Queued behind the first, to show that the failure of one job doesn't let the next one count
    // as printed.
    push(ticket(QStringLiteral("2"), QStringLiteral("d1"), now(), 200));
    ASSERT_TRUE(waitReports(2, 20 * 60 * 1000, 250));
    run(clock, 10 * 60 * 1000, {}, 1000);
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-1")), QStringList({"3"}));
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-2")), QStringList({"3"})) << "the next job is not printed either";
    // One connection for each job, so both were tried once.
    EXPECT_EQ(printer->connectionCount(), 2) << "neither job is sent again";
}

TEST_F(PrintingFixture, WorkerStoppedMidWriteClosesItsConnection)
{
    auto printer = sink();
    printer->hang();
    const PrinterDevice device = PrinterDevice::fromPrintInfo(netPrinter(QStringLiteral("d1"), ip(*printer)));
    auto task = std::make_unique<PrinterTask>(ip(*printer));
    task->addTask(bigTicket(QStringLiteral("1"), QStringLiteral("d1"), now()), device);
    ASSERT_TRUE(run(clock, 5000, [&] { return printer->connectionCount() >= 1; }));
    run(clock, 2000); // writing into a printer that takes nothing
    // Still open before the stop. Without this check, a connection that had closed by itself would
    // look like the effect of stop().
    EXPECT_EQ(printer->hungClosedCount(), 0);
    // Stopping is a coroutine, and the test has to wait for its end before it looks at the socket.
    QCoro::waitFor(task->stop());
    EXPECT_TRUE(printer->waitForHungClosed(1)) << "the stopped worker's socket is closed";

    // Dropped without stopping first (the program ending) closes it too.
    auto again = sink();
    again->hang();
    task = std::make_unique<PrinterTask>(ip(*again));
    task->addTask(bigTicket(QStringLiteral("2"), QStringLiteral("d1"), now()),
                  PrinterDevice::fromPrintInfo(netPrinter(QStringLiteral("d1"), ip(*again))));
    ASSERT_TRUE(run(clock, 5000, [&] { return again->connectionCount() >= 1; }));
    run(clock, 2000);
    // Here the destructor alone has to end the worker in the middle of its write.
    task.reset();
    EXPECT_TRUE(again->waitForHungClosed(1));
}

TEST_F(PrintingFixture, JobAskingForTooManyCopiesIsFailed)
{
    manager->resetPrinterList({usbPrinter(QStringLiteral("u1"))});
    // 99 is the highest count accepted. 2^40 has its low 32 bits all zero, so a count cut down to
    // an int would read as 0 copies instead of far too many.
    for (const qint64 copies : {qint64(99), qint64(100), qint64(1) << 40}) {
        usbJobs.clear();
        api.reports.clear();
        PrintContent c = ticket(QString::number(copies), QStringLiteral("u1"), now());
        c.printNum = copies;
        push(c);
        EXPECT_EQ(usbJobs.size(), copies <= 99 ? 1 : 0) << copies;
        // An accepted job has no report yet, because the USB callback of this fixture records it
        // and never finishes it.
        EXPECT_EQ(api.statusesOf(QStringLiteral("f-") + QString::number(copies)),
                  copies <= 99 ? QStringList() : QStringList({"3"}))
            << copies;
    }
}

TEST_F(PrintingFixture, DroppingPrinterFailsTheJobOnceWithoutRetry)
{
    auto printer = sink();
    // Fewer bytes than the ticket has, so the connection ends with part of the job delivered. That
    // is what tells this case from a refused connect, which is retried.
    printer->dropAfter(64);
    manager->resetPrinterList({netPrinter(QStringLiteral("d1"), ip(*printer))});
    push(bigTicket(QStringLiteral("1"), QStringLiteral("d1"), now()));
    ASSERT_TRUE(waitReports(1));
    run(clock, 10 * 60 * 1000, {}, 1000);
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-1")), QStringList({"3"}))
        << "a broken connection after part of the job was printed is not printed again";
    EXPECT_EQ(printer->connectionCount(), 1);
}

TEST_F(PrintingFixture, JobTooOldForTheQueueIsFailedWithoutConnecting)
{
    auto printer = sink();
    PrinterTask task(ip(*printer));
    const PrinterDevice device = PrinterDevice::fromPrintInfo(netPrinter(QStringLiteral("d1"), ip(*printer)));
    // Given straight to the task, so the manager's age check is not involved: the queue applies
    // the 30 minute limit itself.
    task.addTask(ticket(QStringLiteral("1"), QStringLiteral("d1"), now() - 31 * 60 * 1000), device);
    run(clock, 10000);
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-1")), QStringList({"3"}));
    EXPECT_EQ(printer->connectionCount(), 0);

    // A job that grows too old while it waits for its retries is given up early, and the server,
    // told of its first failure, is not told again: each of its copies is reported failed once.
    LogCapture log;
    auto refusing = refusingSink();
    PrinterTask other(ip(*refusing));
    // As old as the ticket below, but its printer accepts, so it is printed well inside the 30 s
    // it has left.
    task.addTask(ticket(QStringLiteral("2"), QStringLiteral("d1"), now() - 29 * 60 * 1000 - 30000), device);
    // 29 minutes and 30 seconds old, which leaves 30 s. The first three retry delays alone add up
    // to 10 + 20 + 40 = 70 s, so the limit is passed long before the sixth retry.
    PrintContent copies = ticket(QStringLiteral("3"), QStringLiteral("d2"), now() - 29 * 60 * 1000 - 30000);
    copies.printNum = 2;
    other.addTask(copies, PrinterDevice::fromPrintInfo(netPrinter(QStringLiteral("d2"), ip(*refusing))));
    const qint64 start = AppClock::monotonicMs();
    // The limit can be noticed at two points, when a job is taken up for printing and when it has
    // just failed, and each logs its own line. Which one ends a copy depends on timing, so both
    // are counted.
    const auto dropped = [&] {
        return log.matching(QStringLiteral("打印任务超过30分钟，不再打印 flowId: f-3")).size()
               + log.matching(QStringLiteral("超过30分钟,丢弃打印任务 flowId: f-3")).size();
    };
    ASSERT_TRUE(run(clock, 20 * 60 * 1000, [&] { return dropped() >= 2; }));
    // All six delays together take 10 + 20 + 40 + 3 x 60 = 250 s, so an end within 180 s can't
    // come from using up the retries.
    EXPECT_LT(AppClock::monotonicMs() - start, 3 * 60 * 1000) << "not all six retries were waited for";
    run(clock, 10 * 60 * 1000, {}, 1000);
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-3")), QStringList({"3", "3"})) << "once for each copy";
    EXPECT_TRUE(log.matching(QStringLiteral("重试超过")).isEmpty()) << "the age limit ended it";
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-2")), QStringList({"2"}));
}

TEST_F(PrintingFixture, IntakeChecksFollowTheirOrder)
{
    // With a USB printer the result of each check is there as soon as push() returns.
    manager->resetPrinterList({usbPrinter(QStringLiteral("u1"))});
    struct Case {
        const char *name;
        // Changes one thing in a ticket that is otherwise acceptable, so a refusal can have only
        // that cause.
        std::function<void(PrintContent &)> change;
        bool accepted;
        bool reported;
    };
    // Taken once, and the clock is not moved afterwards. That makes the limit exact to the
    // millisecond: 30 minutes are accepted, 1 ms more is not.
    const qint64 t = now();
    const QList<Case> cases = {
        {"fresh", [](PrintContent &) {}, true, false},
        {"exactly 30 minutes old", [t](PrintContent &c) { c.printTime = t - 30 * 60 * 1000; }, true, false},
        {"30 minutes and 1 ms old", [t](PrintContent &c) { c.printTime = t - 30 * 60 * 1000 - 1; }, false, true},
        {"issued in the future", [t](PrintContent &c) { c.printTime = t + 60000; }, true, false},
        {"no print time", [](PrintContent &c) { c.printTime.reset(); }, false, true},
        {"no print id", [](PrintContent &c) { c.printId.reset(); }, false, true},
        {"unknown printer", [](PrintContent &c) { c.deviceId = QStringLiteral("nope"); }, false, true},
        {"no copies", [](PrintContent &c) { c.printNum = 0; }, false, true},
        {"print count missing", [](PrintContent &c) { c.printNum.reset(); }, false, true},
    };
    int n = 0;
    for (const Case &k : cases) {
        usbJobs.clear();
        api.reports.clear();
        // A new id for each case, so that none is taken for a repeat of the one before.
        PrintContent c = ticket(QString::number(++n), QStringLiteral("u1"), t);
        k.change(c);
        push(c);
        EXPECT_EQ(!usbJobs.isEmpty(), k.accepted) << k.name;
        EXPECT_EQ(api.reports.size(), k.reported ? 1 : 0) << k.name;
        if (k.reported && !api.reports.isEmpty()) {
            EXPECT_EQ(api.reports.at(0).status, QStringLiteral("3")) << k.name;
        }
    }

    usbJobs.clear();
    api.reports.clear();
    manager->checkMQTTPrinterContent(QStringLiteral("{not json"));
    EXPECT_TRUE(usbJobs.isEmpty());
    EXPECT_TRUE(api.reports.isEmpty()) << "an unreadable job has no flow id to report";
    // Valid JSON, unlike the text above, but the flow id is a number, so there is still nothing to
    // report under.
    manager->checkMQTTPrinterContent(QStringLiteral("{\"flowId\": 7, \"contentList\": 5}"));
    EXPECT_TRUE(api.reports.isEmpty()) << "a flow id that is not a text is not taken";
}

TEST_F(PrintingFixture, UnreadableJobThatNamesItsFlowIsFailed)
{
    manager->resetPrinterList({usbPrinter(QStringLiteral("u1"))});
    nlohmann::ordered_json bad = ticket(QStringLiteral("1"), QStringLiteral("u1"), now()).toJson();
    // Only the rows are spoiled. The flow id stays readable, and that is what the failure can be
    // reported under.
    bad["contentList"] = "not rows";
    const QString text = QString::fromStdString(bad.dump());
    // Makes sure that the text really is refused by the decoder. If it became readable, the test
    // would no longer cover this path.
    ASSERT_FALSE(printContentFromJson(text).has_value());
    manager->checkMQTTPrinterContent(text);
    manager->checkMQTTPrinterContent(QString::fromStdString(nlohmann::ordered_json(bad.dump()).dump()));
    manager->checkRePrinterContent(text, QStringLiteral("row"));
    EXPECT_TRUE(usbJobs.isEmpty());
    // The same flow is reported three times, so a job that can't be read is not held back as a
    // repeat.
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-1")), QStringList({"3", "3", "3"}))
        << "pushed, pushed encoded twice, and reprinted";
}

TEST_F(PrintingFixture, DuplicatesAreDroppedWithinTheLastHundredIds)
{
    manager->resetPrinterList({usbPrinter(QStringLiteral("u1"))});
    const qint64 t = now();
    push(ticket(QStringLiteral("0"), QStringLiteral("u1"), t));
    push(ticket(QStringLiteral("0"), QStringLiteral("u1"), t));
    EXPECT_EQ(usbJobs.size(), 1);
    EXPECT_TRUE(api.reports.isEmpty()) << "a repeat is dropped without a report";

    for (int i = 1; i <= 100; ++i)
        push(ticket(QString::number(i), QStringLiteral("u1"), t));
    // The first ticket and the hundred new ones; the repeat of "0" was not counted.
    EXPECT_EQ(usbJobs.size(), 101);
    // With "0" to "100" there were 101 ids for 100 places, so "0" had been forgotten and is
    // accepted again. "100" is among the latest and is still refused below.
    push(ticket(QStringLiteral("0"), QStringLiteral("u1"), t));
    EXPECT_EQ(usbJobs.size(), 102) << "the oldest id was pushed out by the 101st";
    push(ticket(QStringLiteral("100"), QStringLiteral("u1"), t));
    EXPECT_EQ(usbJobs.size(), 102);

    // A job whose printer is missing is still remembered.
    push(ticket(QStringLiteral("x"), QStringLiteral("nope"), t));
    push(ticket(QStringLiteral("x"), QStringLiteral("nope"), t));
    // The first push is reported failed for want of a printer, and the second is dropped as a
    // repeat before it gets that far.
    EXPECT_EQ(api.reports.size(), 1);
}

TEST_F(PrintingFixture, DoublyEncodedJobIsAcceptedAndFirstMatchingEntryIsUsed)
{
    PrintInfo first = usbPrinter(QStringLiteral("u1"));
    PrintInfo second = netPrinter(QStringLiteral("u1"), QStringLiteral("127.0.0.9"));
    // Two entries share the device id. The job has to reach the USB callback, which shows that the
    // first entry was chosen and not the network one after it.
    manager->resetPrinterList({first, second});
    const std::string inner = ticket(QStringLiteral("1"), QStringLiteral("u1"), now()).toJson().dump();
    // Dumping a text as JSON puts it in quotes and escapes it, so the job has to be decoded twice.
    manager->checkMQTTPrinterContent(QString::fromStdString(nlohmann::ordered_json(inner).dump()));
    ASSERT_EQ(usbJobs.size(), 1);
    EXPECT_EQ(usbJobs.at(0).first, QStringLiteral("p-1"));
}

TEST_F(PrintingFixture, PrintersThatCannotTakeTheJobFailIt)
{
    PrintInfo cloud = netPrinter(QStringLiteral("cloud"), QStringLiteral("127.0.0.9"));
    cloud.connectType = QStringLiteral("0");
    PrintInfo builtIn = netPrinter(QStringLiteral("inner"), QStringLiteral("127.0.0.9"));
    builtIn.connectType = QStringLiteral("3");
    // A host name and the short form "127.1" are both refused, since only a full dotted quad is
    // taken as a printer's address.
    PrintInfo named = netPrinter(QStringLiteral("named"), QStringLiteral("printer.local"));
    PrintInfo shortIp = netPrinter(QStringLiteral("short"), QStringLiteral("127.1"));
    PrintInfo noIp = netPrinter(QStringLiteral("noip"), QString());
    PrintInfo usbNoName = usbPrinter(QStringLiteral("usb"));
    usbNoName.windowsPrintId = QString();
    PrintInfo blu = usbPrinter(QStringLiteral("blu"));
    blu.connectType = QStringLiteral("4");
    blu.deviceSn = QStringLiteral("AA:BB:CC:DD:EE:FF");
    manager->resetPrinterList({cloud, builtIn, named, shortIp, noIp, usbNoName, blu});
    EXPECT_TRUE(manager->printerTaskMap.empty()) << "no worker for an address that is not IPv4";

    int n = 0;
    for (const char *device : {"cloud", "inner", "named", "short", "noip", "usb", "blu"}) {
        api.reports.clear();
        push(ticket(QString::number(++n), QString::fromLatin1(device), now()));
        // Read directly after the push: these jobs are refused on the spot, without a worker or
        // any wait.
        EXPECT_EQ(api.statusesOf(QStringLiteral("f-") + QString::number(n)), QStringList({"3"})) << device;
    }
    EXPECT_TRUE(manager->printerTaskMap.empty());
}

TEST_F(PrintingFixture, JobToPullIsPulledAndThenAccepted)
{
    manager->resetPrinterList({usbPrinter(QStringLiteral("u1"))});
    PrintContent full = ticket(QStringLiteral("1"), QStringLiteral("u1"), now());
    PrintContent pushed = full;
    pushed.pullPrintContentFlag = QStringLiteral("1"); // content present, still pulled

    PullPrintContentModel reply;
    reply.detail = wire(full);
    // The replies are used in order: the first pull fails and the second brings the whole job.
    api.pullReplies.push_back(std::nullopt);
    api.pullReplies.push_back(reply);
    push(pushed);
    EXPECT_EQ(api.pulls.size(), 1);
    // The first pull is made during the push. After 400 ms there is still just that one, and after
    // 600 ms the second has been made.
    run(clock, 400);
    EXPECT_EQ(api.pulls.size(), 1) << "pulls are 500 ms apart";
    run(clock, 200);
    EXPECT_EQ(api.pulls, QStringList({"f-1", "f-1"}));
    // The pulled job carries the same print id as the pushed one and is accepted all the same, so
    // the pull doesn't make it a repeat of itself.
    ASSERT_EQ(usbJobs.size(), 1);
    EXPECT_TRUE(api.reports.isEmpty());
}

TEST_F(PrintingFixture, PulledJobTooDeepToReadIsFailedAndPrintingGoesOn)
{
    manager->resetPrinterList({usbPrinter(QStringLiteral("u1"))});
    const QByteArray deep = DeepJson::array();
    // A deep value followed by another key, as it is, encoded twice, and without a flow id of its own.
    const QString pulled[] = {
        QString::fromLatin1(R"({"contentList":)" + deep + R"(,"flowId":"f-1"})"),
        QString::fromStdString(nlohmann::ordered_json(std::string(R"({"contentList":)" + deep + R"(,"flowId":"f-2"})")).dump()),
        QString::fromLatin1(deep),
    };
    int n = 0;
    for (const QString &detail : pulled) {
        const QString id = QString::number(++n);
        PrintContent pushed = ticket(id, QStringLiteral("u1"), now());
        pushed.pullPrintContentFlag = QStringLiteral("1");
        PullPrintContentModel reply;
        reply.detail = detail;
        api.pullReplies.push_back(reply);
        LogCapture log;
        push(pushed);
        // Long enough for further pulls, which are 500 ms apart. The one report and the one log
        // line show that a job too deep to read is not asked for again.
        run(clock, 2000);
        // The third text has no flow id in it, so the failure has to be reported under the flow id
        // of the pushed job.
        EXPECT_EQ(api.statusesOf(QStringLiteral("f-") + id), QStringList({"3"})) << id.toStdString();
        EXPECT_EQ(log.matching(QStringLiteral("解析异常:JSON nested deeper than 64 levels")).size(), 1) << id.toStdString();
    }
    EXPECT_TRUE(usbJobs.isEmpty());
    push(ticket(QStringLiteral("9"), QStringLiteral("u1"), now()));
    EXPECT_EQ(usbJobs.size(), 1) << "the next job prints";
}

TEST_F(PrintingFixture, PullsAreBounded)
{
    manager->resetPrinterList({usbPrinter(QStringLiteral("u1"))});
    PrintContent empty = ticket(QStringLiteral("1"), QStringLiteral("u1"), now());
    // A job without rows is pulled even though its pull flag is not set.
    empty.contentList.clear();

    // Three failed pulls: the job cannot be printed, and the server hears of it once.
    push(empty);
    run(clock, 5000);
    EXPECT_EQ(api.pulls.size(), 3);
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-1")), QStringList({"3"}));
    api.reports.clear();

    // A pulled job that asks to be pulled again starts a new series, a bounded number of times.
    api.pulls.clear();
    PullPrintContentModel again;
    // The reply is itself without rows, so each successful pull leads to the next.
    again.detail = wire(empty);
    for (int i = 0; i < 10; ++i)
        api.pullReplies.push_back(again);
    // The same ticket as before, and yet it is pulled again: the failed first round did not leave
    // it marked as a repeat.
    push(empty);
    run(clock, 5000);
    // Ten replies are ready, so the pulls end because of the limit and not for lack of answers.
    EXPECT_EQ(api.pulls.size(), PrinterManager::maxPullSeries);
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-1")), QStringList({"3"}));
    EXPECT_TRUE(usbJobs.isEmpty());
}

TEST_F(PrintingFixture, ReprintSkipsAgeAndDuplicateChecks)
{
    manager->resetPrinterList({usbPrinter(QStringLiteral("u1"))});
    // Three hours old, far past the 30 minutes that a pushed job is allowed.
    const PrintContent old = ticket(QStringLiteral("1"), QStringLiteral("u1"), now() - 3 * 3600 * 1000);
    manager->checkRePrinterContent(wire(old), QStringLiteral("row"));
    push(ticket(QStringLiteral("2"), QStringLiteral("u1"), now()));
    // The same ticket as the one pushed just before. The three USB jobs are the old one, the
    // pushed one and this reprint.
    manager->checkRePrinterContent(wire(ticket(QStringLiteral("2"), QStringLiteral("u1"), now())), QStringLiteral("row"));
    EXPECT_EQ(usbJobs.size(), 3);
    manager->checkRePrinterContent(std::nullopt, QStringLiteral("row"));
    // A reprint without content is passed over: no job is added and no failure is reported.
    EXPECT_EQ(usbJobs.size(), 3);
    EXPECT_TRUE(api.reports.isEmpty());
}

TEST_F(PrintingFixture, ListChangeMovesQueuedJobsToTheNewWorker)
{
    auto before = refusingSink();
    auto after = sink();
    manager->resetPrinterList({netPrinter(QStringLiteral("d1"), ip(*before))});
    PrinterTask *oldTask = manager->printerTaskMap.at(QStringLiteral("d1"));
    push(ticket(QStringLiteral("1"), QStringLiteral("d1"), now()));
    ASSERT_TRUE(waitReports(1)); // failed once, waiting for its retry
    push(ticket(QStringLiteral("2"), QStringLiteral("d1"), now()));
    ASSERT_TRUE(waitReports(2)); // failed too
    // Both jobs have failed once and now wait in this task for their retries, which is the state
    // the change of address has to carry over.
    EXPECT_EQ(oldTask->failedCount(), 2);

    // Same printer, same address: the worker and its queue stay.
    manager->resetPrinterList({netPrinter(QStringLiteral("d1"), ip(*before))});
    EXPECT_EQ(manager->printerTaskMap.at(QStringLiteral("d1")), oldTask);
    EXPECT_EQ(oldTask->failedCount(), 2);

    // New address: both jobs follow the printer.
    manager->resetPrinterList({netPrinter(QStringLiteral("d1"), ip(*after))});
    EXPECT_NE(manager->printerTaskMap.at(QStringLiteral("d1")), oldTask);
    // Four in total: the two failures from the old address and the two prints at the new one.
    ASSERT_TRUE(waitReports(4));
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-1")), QStringList({"3", "2"}));
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-2")), QStringList({"3", "2"}));
    EXPECT_EQ(after->connectionCount(), 2);
}

TEST_F(PrintingFixture, EmptyListKeepsPrintersAndQueuedJobs)
{
    auto printer = refusingSink();
    const QString address = ip(*printer);
    manager->resetPrinterList({netPrinter(QStringLiteral("d1"), address), netPrinter(QStringLiteral("d2"), QStringLiteral("127.0.0.250"))});
    push(ticket(QStringLiteral("1"), QStringLiteral("d1"), now()));
    ASSERT_TRUE(waitReports(1));
    PrinterTask *oldTask = manager->printerTaskMap.at(QStringLiteral("d1"));

    manager->resetPrinterList({});
    EXPECT_EQ(manager->printInfoList().size(), 2);
    ASSERT_EQ(manager->printerTaskMap.size(), 2u) << "fresh workers for the kept printers";
    // The printers are kept but their workers are replaced, so the waiting job has to have been
    // moved to the new task. Its later success below proves that it was.
    EXPECT_NE(manager->printerTaskMap.at(QStringLiteral("d1")), oldTask);
    capture(*printer);
    ASSERT_TRUE(waitReports(2));
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-1")), QStringList({"3", "2"}));
}

TEST_F(PrintingFixture, PrinterThatLeavesTheListFailsItsQueuedJobs)
{
    auto printer = refusingSink();
    manager->resetPrinterList({netPrinter(QStringLiteral("d1"), ip(*printer))});
    push(ticket(QStringLiteral("1"), QStringLiteral("d1"), now()));
    // Pushed at once, so it waits behind the first ticket and starts only after that one has
    // failed and stepped back for its retry.
    push(ticket(QStringLiteral("2"), QStringLiteral("d1"), now()));
    ASSERT_TRUE(waitReports(1));
    ASSERT_EQ(api.statusesOf(QStringLiteral("f-1")), QStringList({"3"})) << "the first job failed and waits for a retry";
    ASSERT_TRUE(api.statusesOf(QStringLiteral("f-2")).isEmpty()) << "the second one is on its first attempt";
    // The same device id, now connected over USB. The queued network jobs don't follow it there:
    // they are failed.
    PrintInfo nowUsb = usbPrinter(QStringLiteral("d1"));
    manager->resetPrinterList({nowUsb});
    EXPECT_TRUE(manager->printerTaskMap.empty()) << "a printer moved to USB loses its network worker";
    // Each job is reported failed once: the one waiting for its retry had been already.
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-1")), QStringList({"3"}));
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-2")), QStringList({"3"}));
    capture(*printer);
    // The printer accepts from now on and five minutes cover several retry delays, so a job left
    // in a queue would have connected.
    run(clock, 5 * 60 * 1000, {}, 1000);
    EXPECT_EQ(printer->connectionCount(), 0);
}

TEST_F(PrintingFixture, StalledJobIsFailedByTheWatchdogAndTheQueueGoesOn)
{
    auto printer = sink();
    QList<QString> taken;
    QMap<QString, quint64> handedOutIn;
    // The pipeline is set for the class, not for one task, and it holds references to this test's
    // variables. It therefore has to be taken out again before the test ends.
    PrinterTask::setPicturePipeline([&](const QString &, quint64 generation, const PrinterContentWrap &job) {
        taken.append(job.content->flowId.value_or(QString()));
        handedOutIn.insert(job.content->flowId.value_or(QString()), generation);
        return true; // and never answers
    });
    PrintInfo pic = netPrinter(QStringLiteral("d1"), ip(*printer));
    // Content type "2" means printing as a picture, which sends the job through the pipeline
    // instead of the worker.
    pic.contentType = QStringLiteral("2");
    manager->resetPrinterList({pic});
    push(ticket(QStringLiteral("1"), QStringLiteral("d1"), now()));
    push(ticket(QStringLiteral("2"), QStringLiteral("d1"), now()));
    settle();
    EXPECT_EQ(taken, QStringList({"f-1"}));
    // The watchdog's limit lies between 179 s and 184 s: there is no report yet here, and there
    // must be one within the next 5 s.
    run(clock, 179 * 1000);
    EXPECT_TRUE(api.reports.isEmpty());
    ASSERT_TRUE(waitReports(1, 5000));
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-1")), QStringList({"3"}));
    run(clock, 1000);
    EXPECT_EQ(taken, QStringList({"f-1", "f-2"})) << "the next job starts";

    // The given-up job's picture comes back late: it was reported already, and the job in flight
    // is another one.
    ASSERT_NE(handedOutIn.value(QStringLiteral("f-1")), handedOutIn.value(QStringLiteral("f-2")));
    // Reports success for the first ticket with the generation it was handed out under. As that is
    // not the generation of the job in flight, the result neither changes the earlier report nor
    // ends the second ticket.
    manager->reportPrinterPicResult(ticket(QStringLiteral("1"), QStringLiteral("d1"), now()), QStringLiteral("2"),
                                    QStringLiteral("d1"), handedOutIn.value(QStringLiteral("f-1")),
                                    PrinterDevice::fromPrintInfo(pic));
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-1")), QStringList({"3"}));
    EXPECT_TRUE(manager->printerTaskMap.at(QStringLiteral("d1"))->isPrinting()) << "the late end is not the next job's";

    // A picture result for the stalled-then-started job ends it.
    manager->reportPrinterPicResult(ticket(QStringLiteral("2"), QStringLiteral("d1"), now()), QStringLiteral("2"),
                                    QStringLiteral("d1"), handedOutIn.value(QStringLiteral("f-2")),
                                    PrinterDevice::fromPrintInfo(pic));
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-2")), QStringList({"2"}));
    EXPECT_FALSE(manager->printerTaskMap.at(QStringLiteral("d1"))->isPrinting());
    PrinterTask::setPicturePipeline({});
}

TEST_F(PrintingFixture, PrinterListLoadsWithRetries)
{
    // rows is left unset here, which is not the same as the empty list further down: an unset one
    // is no answer, an empty one is.
    ListPrintDevice empty;
    ListPrintDevice rows;
    rows.rows = QList<PrintInfo>{usbPrinter(QStringLiteral("u1")), netPrinter(QStringLiteral("d1"), QStringLiteral("127.0.0.250"))};
    // A shop without printers answers an empty list: that is its answer, not asked for again.
    ListPrintDevice none;
    none.rows = QList<PrintInfo>{};
    api.listReplies.push_back(none);
    manager->getPrinterList();
    run(clock, 3000);
    EXPECT_EQ(api.listCalls, 1) << "an empty list is an answer";
    EXPECT_TRUE(manager->printInfoList().isEmpty());

    // Two failures and then the list. The calls come at once, after 1 s and after 2 s, which makes
    // 2, 3 and 4 in total and fits into the 2100 ms below.
    api.listReplies.push_back(std::unexpected(ErrorEntity()));
    api.listReplies.push_back(std::unexpected(ErrorEntity()));
    api.listReplies.push_back(rows);
    manager->getPrinterList();
    EXPECT_EQ(api.listCalls, 2);
    // A second caller while the load runs waits for it rather than asking again.
    bool joinedEnded = false;
    // The manager and the flag are passed as arguments and not captured. A coroutine copies its
    // parameters into its own frame, while the captures go with this temporary lambda, before the
    // coroutine resumes.
    [](PrinterManager *m, bool *ended) -> QCoro::Task<> {
        co_await m->getPrinterList();
        *ended = true;
    }(manager.get(), &joinedEnded);
    EXPECT_EQ(api.listCalls, 2);
    run(clock, 2100);
    EXPECT_EQ(api.listCalls, 4);
    EXPECT_TRUE(joinedEnded);
    EXPECT_EQ(manager->printInfoList().size(), 2);
    // Two printers but one worker, since the USB printer gets none.
    EXPECT_EQ(manager->printerTaskMap.size(), 1u);

    // A later empty answer keeps the list and its workers.
    PrinterTask *task = manager->printerTaskMap.at(QStringLiteral("d1"));
    api.listReplies.push_back(empty);
    manager->getPrinterList();
    run(clock, 3000);
    EXPECT_EQ(api.listCalls, 5) << "no retry while a list is known";
    EXPECT_EQ(manager->printInfoList().size(), 2);
    EXPECT_EQ(manager->printerTaskMap.at(QStringLiteral("d1")), task);

    // The copy handed out does not follow later changes.
    QList<PrintInfo> copy = manager->printInfoList();
    manager->resetPrinterList({usbPrinter(QStringLiteral("u9"))});
    EXPECT_EQ(copy.size(), 2);
}

TEST_F(PrintingFixture, TimerReloadsAnEmptyListSixTimesAtGrowingIntervals)
{
    QList<qint64> loads;
    const qint64 start = AppClock::monotonicMs();
    int lastCalls = 0;
    // The condition serves as the timer: it is called at every 100 ms step, triggers the check and
    // notes when the number of calls has grown. It always returns false, so the whole 20 minutes
    // pass.
    run(clock, 20 * 60 * 1000, [&] {
        manager->autoGetPrinterListByTimer();
        if (api.listCalls > lastCalls) {
            loads.append(AppClock::monotonicMs() - start);
            lastCalls = api.listCalls;
        }
        return false;
    }, 100);
    // Each reload makes three attempts 1 s apart (all fail here); only the first is counted.
    QList<qint64> firstOfEach;
    for (qint64 t : loads)
        if (firstOfEach.isEmpty() || t - firstOfEach.last() > 5000)
            firstOfEach.append(t);
    // The six reloads are over after 30 + 60 + 90 + 120 + 150 + 180 = 630 s. A seventh would be
    // due at 840 s, still within the 20 minutes, so its absence shows the limit.
    ASSERT_EQ(firstOfEach.size(), 6);
    qint64 previous = 0;
    qint64 interval = 30000;
    for (qint64 t : firstOfEach) {
        // Measured from the first call of the previous reload, with room for the 100 ms steps.
        EXPECT_NEAR(t - previous, interval, 200);
        previous = t;
        interval += 30000;
    }
    EXPECT_EQ(manager->reGetPrinterListNum, 6);
}

TEST_F(PrintingFixture, DrawerPulseReachesEveryEnabledPrinter)
{
    auto refusing = refusingSink();
    auto receipt = sink();
    auto label = sink();
    auto disabled = sink();
    const QString refusingIp = ip(*refusing);
    PrintInfo off = netPrinter(QStringLiteral("d4"), ip(*disabled));
    off.status = QStringLiteral("2");
    PrintInfo named = netPrinter(QStringLiteral("d5"), QStringLiteral("localhost"));
    QList<PrintInfo> usbSeen;
    // Takes the place of the USB drawer code and keeps the entries it is given, so the test can
    // check that only the USB printer was passed on.
    manager->setUsbDrawer([&](QList<PrintInfo> entries) -> QCoro::Task<> {
        usbSeen = entries;
        co_return;
    });
    // The refusing printer stands first, to show that a failed connect doesn't keep the pulse from
    // the printers after it. The disabled one and the one with a host name are in the list as
    // well.
    manager->resetPrinterList({netPrinter(QStringLiteral("d0"), refusingIp), netPrinter(QStringLiteral("d1"), ip(*receipt)),
                               netPrinter(QStringLiteral("d2"), ip(*label), QStringLiteral("1")), off, named,
                               usbPrinter(QStringLiteral("u1"))});
    manager->openDrawer();
    ASSERT_TRUE(run(clock, 10000, [&] { return receipt->closedCount() >= 1 && label->closedCount() >= 1; }));
    run(clock, 1000);
    // The receipt printer gets the ESC p pulse and the label printer a text command, as each
    // understands only its own language. Neither is followed by a status request.
    EXPECT_EQ(receipt->connectionBytes(0), QByteArray("\x1b\x70\x30\x33\x30", 5));
    EXPECT_EQ(label->connectionBytes(0), QByteArray("CASHDRAWER 0,3,0 \r\nEOP  \r\n"));
    EXPECT_EQ(disabled->connectionCount(), 0);
    ASSERT_EQ(usbSeen.size(), 1);
    EXPECT_EQ(usbSeen.at(0).deviceId.value_or(QString()), QStringLiteral("u1"));
    EXPECT_TRUE(api.reports.isEmpty()) << "a drawer pulse is not a print job";
}

TEST(PrinterAddress, OnlyDottedQuadIpv4IsAccepted)
{
    for (const char *good : {"192.168.1.50", "127.0.0.2", "0.0.0.0", "255.255.255.255"})
        EXPECT_TRUE(PrinterManager::isIpv4Literal(QString::fromLatin1(good))) << good;
    for (const char *bad : {"", "abc", "printer.local", "127.1", "1.2.3.4.5", "256.1.1.1", "1.2.3.-4", "1.2.3.4 ",
                            " 1.2.3.4", "1.2.3.4:9100", "::1", "1.2.3.0x4", "1..2.3", "1.2.3.4/24", "0001.2.3.4"})
        EXPECT_FALSE(PrinterManager::isIpv4Literal(QString::fromLatin1(bad))) << bad;
}

TEST(PrinterTaskRetry, DelayGrowsFromTenSecondsToAMinute)
{
    // The delay doubles from 10 s: 10, 20, 40. The next step would be 80 s and is held at 60 s, as
    // are all later ones.
    const QList<std::pair<qint64, int>> cases = {{1, 10000}, {2, 20000}, {3, 40000}, {4, 60000}, {6, 60000}, {7, 60000}};
    for (const auto &[retries, delay] : cases)
        EXPECT_EQ(PrinterTask::_getRetryDelay(retries), delay) << retries;
}

namespace {

// An object living in a thread of its own, as a printer on the network or a printer's worker does;
// the thread ends, and the object with it, however the test ends.
struct ObjectOnItsOwnThread {
    ObjectOnItsOwnThread()
    {
        // The object has no parent, which moveToThread requires. Connected to finished,
        // deleteLater removes it as the thread ends.
        object->moveToThread(&thread);
        QObject::connect(&thread, &QThread::finished, object, &QObject::deleteLater);
        thread.start();
    }
    ~ObjectOnItsOwnThread()
    {
        // The thread has to be over before its QThread member is destroyed, since destroying one
        // that still runs aborts the program.
        thread.quit();
        thread.wait();
    }
    QThread thread;
    QObject *object = new QObject;
};

} // namespace

// On the program's own clock, a network printer's worker keeps its 1 s wait on its own thread: the
// job reaches the printer however long the main thread is taken up at the end of the wait (a big
// screen being built, a slow disk), and never before the wait is over. The printer runs in a thread
// of its own here, as a printer on the network does, and the main thread stays blocked until the
// printer has the job's first bytes.
TEST(PrintingOnTheSystemClock, AJobReachesItsPrinterWhileTheMainThreadIsBusyAtTheEndOfItsWait)
{
    // Declared first and so destroyed last: the guard below needs this thread to be still running
    // when it takes the printer down.
    ObjectOnItsOwnThread printerThread;
    QObject *const printerSide = printerThread.object;
    std::unique_ptr<PrinterSink> printer;
    // However the test ends, the printer goes in its own thread, before the thread ends.
    const auto stopPrinter = qScopeGuard(
        [&] { QMetaObject::invokeMethod(printerSide, [&] { printer.reset(); }, Qt::BlockingQueuedConnection); });
    QSemaphore firstBytes;
    QElapsedTimer clock;
    clock.start();
    // Written in the printer's thread and read in the main one, hence atomic. -1 means that no
    // bytes have come yet.
    std::atomic<qint64> firstBytesNs{-1};
    QMetaObject::invokeMethod(
        printerSide,
        [&] {
            printer = std::make_unique<PrinterSink>();
            printer->answerStatus(QByteArray(1, '\x00'));
            EXPECT_TRUE(printer->listenOnFreeLoopback());
            QObject::connect(printer.get(), &PrinterSink::bytesReceived, printer.get(), [&](int, qsizetype) {
                // The exchange succeeds for the first bytes only, as the value is no longer -1
                // afterwards. Later bytes neither change the time nor release the semaphore again.
                qint64 none = -1;
                if (firstBytesNs.compare_exchange_strong(none, clock.nsecsElapsed()))
                    firstBytes.release();
            });
        },
        Qt::BlockingQueuedConnection);
    ASSERT_TRUE(printer && printer->isListening());

    FakePrintFlowApi api;
    {
        PrinterManager manager;
        manager.resetPrinterList({netPrinter(QStringLiteral("d1"), printer->address().toString())});
        // The worker's start needs the main thread's events. Waiting for it here means that
        // everything after the push can be done without them.
        ASSERT_TRUE(waitForEvents([&] { return manager.printerTaskMap.at(QStringLiteral("d1"))->workerReady(); }, 60000));

        const qint64 pushedNs = clock.nsecsElapsed();
        manager.checkMQTTPrinterContent(wire(ticket(QStringLiteral("1"), QStringLiteral("d1"), AppClock::currentMSecsSinceEpoch())));
        // The main thread turns no event until the printer has the bytes (the bound only ends a
        // test whose job never comes).
        ASSERT_TRUE(firstBytes.tryAcquire(1, 60000)) << "the job waited for the main thread";
        // Milliseconds are turned into nanoseconds, and the product is formed in 64 bits because
        // an int would overflow above 2147 ms.
        EXPECT_GE(firstBytesNs.load() - pushedNs, qint64(NetworkPrinterWorker::handOverDelayMs) * 1000000)
            << "the worker waits its full second after the hand-over";

        // Now events are handled again, and the worker's result can reach the manager and be
        // reported.
        ASSERT_TRUE(waitForEvents([&] { return !api.reports.isEmpty(); }, 60000));
        EXPECT_EQ(api.statusesOf(QStringLiteral("f-1")), QStringList{"2"});
    }
}

// A worker's wait on the program's own clock is timed in the worker's thread to the fraction of a
// millisecond, and never ends before its time, the shortest waits included.
TEST(PrintingOnTheSystemClock, AWaitInAWorkersThreadNeverEndsBeforeItsTime)
{
    ObjectOnItsOwnThread workerThread;
    QObject *const worker = workerThread.object;
    for (const int ms : {0, 1, 2, 3, 25, 250}) {
        SCOPED_TRACE(ms);
        QSemaphore ended;
        std::atomic<qint64> waitedNs{-1};
        // The call is queued to the worker's thread and returns at once. The lambda uses this
        // pass's variables by reference, which holds because the main thread then waits for the
        // semaphore. ms is copied.
        QMetaObject::invokeMethod(worker, [&, ms] {
            auto anchor = std::make_shared<ClockAnchor>(worker);
            auto since = std::make_shared<QElapsedTimer>();
            since->start();
            QCoro::connect(PrinterClock::sleep(anchor, ms), worker, [&, since] {
                // The time is stored before the semaphore is released, so the main thread finds it
                // set as soon as it wakes.
                waitedNs = since->nsecsElapsed();
                ended.release();
            });
        });
        ASSERT_TRUE(ended.tryAcquire(1, 60000)) << "the wait never ended";
        EXPECT_GE(waitedNs.load(), qint64(ms) * 1000000);
    }
}
