// Picture printers as the program installs them at start: a pushed job for a network picture
// printer is drawn, converted and sent as raster to the printer sink, reported and announced.
#include "event_wait.h"
#include "fake_clock.h"
#include "fake_print_flow_api.h"
#include "global/app_service_hooks.h"
#include "global/shell_settings.h"
#include "print_job_builder.h"
#include "idle_clock.h"
#include "printer_dump.h"
#include "printer_sink.h"
#include "pub/printer/printer_status.h"
#include "pub/printer/network_printer.h"
#include "pub/printer/print_complete_notifier.h"
#include "pub/printer/printer_manager.h"
#include "pub/printer/printer_queue.h"

#include <gtest/gtest.h>

using namespace PrintJobBuilder;

namespace {

struct Outcome {
    QStringList statuses;
    QStringList announced;
    QByteArray bytes;
    int connections = 0;
};

enum class Sink { reads, down, neverReads };

// The network picture printer "n1" at the sink: a receipt printer, or with printType "1" a label printer.
PrintInfo picturePrinter(const PrinterSink &sink, const QString &printType = QStringLiteral("0"))
{
    PrintInfo printer;
    printer.deviceId = QStringLiteral("n1");
    printer.connectType = QStringLiteral("1");
    printer.deviceIp = sink.address().toString();
    printer.printType = printType;
    printer.contentType = QStringLiteral("2");
    printer.status = QStringLiteral("1");
    // 58 mm receipts; 40 x 60 mm labels, whose picture is more than a printer that reads nothing takes.
    printer.paperWidth = printType == QLatin1String("1") ? QStringLiteral("4") : QStringLiteral("2");
    return printer;
}

// Pushes one job for "n1", with `extraRows` more goods rows (a taller picture).
void pushJob(const QString &flowId, int extraRows)
{
    PrintContent pushed = job({{text(QStringLiteral("宫保鸡丁"), QStringLiteral("x2"))}, {divided(text(QString()))},
                               goodsRow(QStringLiteral("可乐"), QStringLiteral("x1"), QStringLiteral("5.00"))});
    for (int row = 0; row < extraRows; ++row)
        pushed.contentList.append({text(QStringLiteral("小炒肉 %1").arg(row), QStringLiteral("x1"))});
    pushed.printId = QStringLiteral("p-") + flowId;
    pushed.flowId = flowId;
    pushed.deviceId = QStringLiteral("n1");
    pushed.printTime = AppClock::currentMSecsSinceEpoch();
    pushed.printNum = 1;
    PrinterManager::instance().checkMQTTPrinterContent(QString::fromStdString(pushed.toJson().dump()));
}

// The program's services installed with the outside world faked: the clock, the print-flow
// server and the printer sink (as `kind` behaves); the flows announced as done are kept.
struct PictureStage {
    explicit PictureStage(Sink kind)
    {
        ShellSettings::setInstance(&settings);
        EXPECT_TRUE(sink.listenOnFreeLoopback());
        if (kind == Sink::down)
            sink.refuse();
        if (kind == Sink::neverReads)
            sink.hang();
        // A printer that reads answers the status request that ends each job.
        if (kind == Sink::reads)
            sink.answerStatus(QByteArray(1, '\x00'));
        AppServiceHooks::install();
        QObject::connect(&PrintCompleteNotifier::instance(), &PrintCompleteNotifier::printCompleteStream, &listener,
                         [this](const QString &flow) { announced << flow; });
    }
    ~PictureStage()
    {
        PrinterManager::instance().resetPrinterList({});
        ShellSettings::setInstance(nullptr);
    }

    FakeClock clock;
    FakePrintFlowApi api;
    MemoryShellSettings settings;
    PrinterSink sink;
    QStringList announced;
    QObject listener;
};

// Installs the program's services, configures one network picture printer at the sink (a receipt
// printer, or with printType "1" a label printer) and pushes one job for it.
Outcome printPushedJob(Sink kind, const QString &printType = QStringLiteral("0"))
{
    PictureStage stage(kind);
    FakeClock &clock = stage.clock;
    FakePrintFlowApi &api = stage.api;
    PrinterSink &sink = stage.sink;
    Outcome out;

    PrinterManager::instance().resetPrinterList({picturePrinter(sink, printType)});
    pushJob(QStringLiteral("f-pic"), kind == Sink::neverReads ? 20 : 0);
    const auto ended = [&] { return !api.reports.isEmpty() && !stage.announced.isEmpty(); };
    if (kind == Sink::neverReads) {
        // The picture is drawn in real time; once its bytes are out only the clock decides.
        EXPECT_TRUE(IdleClock::runPaced(clock, [&] { return sink.connectionCount() >= 1 || ended(); }));
        // The system goes on taking a few bytes for a moment (of real time) after the printer
        // stopped reading, so the job fails by the stall limit of the printer's wait, or, with fake
        // time far ahead of real time, by the queue's watchdog first: reported failed once either way.
        // The bytes still in flight are taken in real time, so fake time moves 5 s between real
        // passes of the event loop, in steps of the printer's poll so that each poll runs, until
        // the job ended.
        EXPECT_TRUE(waitForEvents([&] { return IdleClock::run(clock, 5000, ended, NetworkPrinter::takenPollMs); },
                                  90000));
        // Long enough for the queue's retries, had it kept the job.
        EXPECT_TRUE(IdleClock::run(clock, 10 * 60 * 1000, {}, 1000));
    } else {
        EXPECT_TRUE(IdleClock::runPaced(clock, ended));
    }
    out.statuses = api.statusesOf(QStringLiteral("f-pic"));
    if (kind == Sink::reads && sink.waitForClosed(1))
        out.bytes = sink.allBytes();
    out.connections = sink.connectionCount();
    out.announced = stage.announced;
    return out;
}

} // namespace

TEST(PicturePrintStart, PushedJobReachesThePrinterAsRasterAndIsReportedPrinted)
{
    const Outcome out = printPushedJob(Sink::reads);
    EXPECT_EQ(out.statuses, QStringList{QStringLiteral("2")});
    EXPECT_EQ(out.announced, QStringList{QStringLiteral("f-pic")});
    const QList<PrinterDump::Item> items = PrinterDump::parseEscPos(out.bytes);
    ASSERT_GE(items.size(), 2);
    EXPECT_EQ(items.at(0).command, QStringLiteral("ESC @"));
    EXPECT_EQ(items.at(1).command, QStringLiteral("GS v 0"));
    EXPECT_TRUE(items.at(1).note.startsWith(QStringLiteral("raster image 70 bytes x "))) << items.at(1).note.toStdString();
    EXPECT_TRUE(out.bytes.endsWith(QByteArray("\x1b\x42\x03\x02", 4) + PrinterStatus::escPosRequest()))
        << "the beep, then the status request";
}

TEST(PicturePrintStart, APrinterThatIsDownGetsTheJobReportedFailed)
{
    const Outcome out = printPushedJob(Sink::down);
    ASSERT_FALSE(out.statuses.isEmpty());
    EXPECT_EQ(out.statuses.first(), QStringLiteral("3"));
    EXPECT_EQ(out.announced.value(0), QStringLiteral("f-pic"));
}

// Counted printed only once the printer took every byte: a printer that accepts the connection and
// reads nothing gets the job failed once, and it is not sent again (part of it may be on paper).
// One case a process: the program's printer queues outlive a case.
namespace {
struct TakenCase {
    const char *printType;
    Sink sink;
    const char *status;
};

class PicturePrintTaken : public ::testing::TestWithParam<TakenCase> {};
} // namespace

TEST_P(PicturePrintTaken, APictureIsPrintedOnlyWhenThePrinterTookIt)
{
    const TakenCase &c = GetParam();
    const bool label = c.printType[0] == '1';
    const Outcome out = printPushedJob(c.sink, QString::fromLatin1(c.printType));
    EXPECT_EQ(out.statuses, QStringList{QString::fromLatin1(c.status)});
    EXPECT_EQ(out.announced, QStringList{QStringLiteral("f-pic")});
    EXPECT_EQ(out.connections, 1);
    if (c.sink == Sink::reads && label) {
        EXPECT_TRUE(out.bytes.startsWith("SIZE 40 mm,60 mm")) << out.bytes.left(40).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(ReceiptAndLabel, PicturePrintTaken,
                         ::testing::Values(TakenCase{"0", Sink::reads, "2"}, TakenCase{"0", Sink::neverReads, "3"},
                                           TakenCase{"1", Sink::reads, "2"}, TakenCase{"1", Sink::neverReads, "3"}),
                         [](const ::testing::TestParamInfo<TakenCase> &info) {
                             return std::string(info.param.printType[0] == '1' ? "label" : "receipt")
                                    + (info.param.sink == Sink::reads ? "_printerReads" : "_printerNeverReads");
                         });

// A printer that takes a little of a picture now and then never stalls long enough for the wait
// for its bytes to give up, so the queue's watchdog gives the job up first and moves on. When the
// printer has at last taken the picture, that late end reports nothing: the job was reported
// already, and the job in flight by then is the next one, which is reported by its own end.
TEST(PicturePrintStart, AJobTheWatchdogGaveUpIsReportedOnceThoughThePrinterTakesItLate)
{
    PictureStage stage(Sink::neverReads);
    FakeClock &clock = stage.clock;
    FakePrintFlowApi &api = stage.api;
    PrinterSink &sink = stage.sink;
    const QStringList &announced = stage.announced;
    PrinterManager::instance().resetPrinterList({picturePrinter(sink)});
    const qint64 pushedAt = clock.monotonicMs();
    // Tall enough that taking a little every five seconds lasts longer than the watchdog.
    pushJob(QStringLiteral("f-slow"), 200);
    ASSERT_TRUE(IdleClock::runPaced(clock, [&] { return sink.connectionCount() >= 1; }));

    const auto givenUp = [&] { return !api.statusesOf(QStringLiteral("f-slow")).isEmpty(); };
    while (!givenUp() && clock.monotonicMs() - pushedAt < 5 * 60 * 1000) {
        // Well within the printer wait's stall limit between two reads.
        if (IdleClock::run(clock, 5 * 1000, givenUp))
            break;
        // The printer takes some, until there is room for more of the picture and more comes.
        const qsizetype before = sink.allBytes().size() + sink.arrivedOnHung();
        ASSERT_TRUE(waitForEvents(
            [&] {
                if (sink.allBytes().size() + sink.arrivedOnHung() > before)
                    return true;
                sink.readOnHung();
                return false;
            },
            10000))
            << "the picture is still on its way";
    }
    ASSERT_EQ(api.statusesOf(QStringLiteral("f-slow")), QStringList{QStringLiteral("3")});
    EXPECT_GT(clock.monotonicMs() - pushedAt, PrinterQueue::stallMinutes * 60 * 1000) << "given up by the watchdog";
    EXPECT_TRUE(announced.isEmpty()) << "the picture was still on its way";

    // The next job waits for the picture slot; then the printer reads on and takes both.
    pushJob(QStringLiteral("f-next"), 0);
    const auto bothEnded = [&] {
        return announced.contains(QStringLiteral("f-slow")) && !api.statusesOf(QStringLiteral("f-next")).isEmpty();
    };
    // The printer reads on at every step of the clock.
    ASSERT_TRUE(IdleClock::run(
        clock, 10 * 60 * 1000,
        [&] {
            sink.readOnHung(64 * 1024);
            return bothEnded();
        },
        20));
    // Long enough for the queue's retries, had it kept either job.
    ASSERT_TRUE(IdleClock::run(clock, 10 * 60 * 1000, {}, 1000));
    sink.readOnHung(64 * 1024);
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-slow")), QStringList{QStringLiteral("3")});
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-next")), QStringList{QStringLiteral("2")});
    EXPECT_EQ(announced.count(QStringLiteral("f-slow")), 1);
    EXPECT_EQ(announced.count(QStringLiteral("f-next")), 1);
    ASSERT_EQ(sink.connectionCount(), 2) << "one connection a job";
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(sink.connectionBytes(i).endsWith(QByteArray("\x1b\x42\x03\x02", 4) + PrinterStatus::escPosRequest()))
            << "connection " << i;
}
