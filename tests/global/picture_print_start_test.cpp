// Picture printers as the program installs them at start: a pushed job for a network picture
// printer is drawn, converted and sent as raster to the printer sink, reported and announced.
#include "fake_clock.h"
#include "fake_print_flow_api.h"
#include "global/app_service_hooks.h"
#include "global/shell_settings.h"
#include "print_job_builder.h"
#include "printer_clock_pump.h"
#include "printer_dump.h"
#include "printer_sink.h"
#include "pub/printer/print_complete_notifier.h"
#include "pub/printer/printer_manager.h"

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

// Installs the program's services, configures one network picture printer at the sink (a receipt
// printer, or with printType "1" a label printer) and pushes one job for it.
Outcome printPushedJob(Sink kind, const QString &printType = QStringLiteral("0"))
{
    FakeClock clock;
    FakePrintFlowApi api;
    MemoryShellSettings settings;
    ShellSettings::setInstance(&settings);
    PrinterSink sink;
    EXPECT_TRUE(sink.listenOnFreeLoopback());
    if (kind == Sink::down)
        sink.refuse();
    if (kind == Sink::neverReads)
        sink.hang();
    AppServiceHooks::install();

    Outcome out;
    QObject listener;
    QObject::connect(&PrintCompleteNotifier::instance(), &PrintCompleteNotifier::printCompleteStream, &listener,
                     [&out](const QString &flow) { out.announced << flow; });

    PrintInfo printer;
    printer.deviceId = QStringLiteral("n1");
    printer.connectType = QStringLiteral("1");
    printer.deviceIp = sink.address().toString();
    printer.printType = printType;
    printer.contentType = QStringLiteral("2");
    printer.status = QStringLiteral("1");
    // 58 mm receipts; 40 x 60 mm labels, whose picture is more than a printer that reads nothing takes.
    printer.paperWidth = printType == QLatin1String("1") ? QStringLiteral("4") : QStringLiteral("2");
    PrinterManager::instance().resetPrinterList({printer});

    PrintContent pushed = job({{text(QStringLiteral("宫保鸡丁"), QStringLiteral("x2"))}, {divided(text(QString()))},
                               goodsRow(QStringLiteral("可乐"), QStringLiteral("x1"), QStringLiteral("5.00"))});
    if (kind == Sink::neverReads)
        for (int row = 0; row < 20; ++row)
            pushed.contentList.append({text(QStringLiteral("小炒肉 %1").arg(row), QStringLiteral("x1"))});
    pushed.printId = QStringLiteral("p-pic");
    pushed.flowId = QStringLiteral("f-pic");
    pushed.deviceId = QStringLiteral("n1");
    pushed.printTime = AppClock::currentMSecsSinceEpoch();
    pushed.printNum = 1;
    PrinterManager::instance().checkMQTTPrinterContent(QString::fromStdString(pushed.toJson().dump()));
    const auto ended = [&] { return !api.reports.isEmpty() && !out.announced.isEmpty(); };
    if (kind == Sink::neverReads) {
        // The picture is drawn in real time; once its bytes are out only the clock decides.
        EXPECT_TRUE(PrinterClockPump::runPaced(clock, [&] { return sink.connectionCount() >= 1 || ended(); }));
        // The system goes on taking a few bytes for a moment (of real time) after the printer
        // stopped reading: the clock moves at most five times as fast as real time, so the job fails
        // by the stall limit of the printer's wait, long before the queue's own watchdog.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                clock.advance(50);
                PrinterClockPump::settle();
                return ended();
            },
            90000));
        // Long enough for the queue's retries, had it kept the job.
        PrinterClockPump::run(clock, 10 * 60 * 1000, {}, 1000);
    } else {
        EXPECT_TRUE(PrinterClockPump::runPaced(clock, ended));
    }
    out.statuses = api.statusesOf(QStringLiteral("f-pic"));
    if (kind == Sink::reads && sink.waitForClosed(1))
        out.bytes = sink.allBytes();
    out.connections = sink.connectionCount();
    PrinterManager::instance().resetPrinterList({});
    ShellSettings::setInstance(nullptr);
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
    EXPECT_TRUE(out.bytes.endsWith(QByteArray("\x1b\x42\x03\x02", 4)));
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
