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
};

// Installs the program's services, configures one network picture receipt printer at the sink
// and pushes one job for it.
Outcome printPushedJob(bool sinkUp)
{
    FakeClock clock;
    FakePrintFlowApi api;
    MemoryShellSettings settings;
    ShellSettings::setInstance(&settings);
    PrinterSink sink;
    EXPECT_TRUE(sink.listenOnFreeLoopback());
    if (!sinkUp)
        sink.refuse();
    AppServiceHooks::install();

    Outcome out;
    QObject listener;
    QObject::connect(&PrintCompleteNotifier::instance(), &PrintCompleteNotifier::printCompleteStream, &listener,
                     [&out](const QString &flow) { out.announced << flow; });

    PrintInfo printer;
    printer.deviceId = QStringLiteral("n1");
    printer.connectType = QStringLiteral("1");
    printer.deviceIp = sink.address().toString();
    printer.printType = QStringLiteral("0");
    printer.contentType = QStringLiteral("2");
    printer.status = QStringLiteral("1");
    printer.paperWidth = QStringLiteral("2");
    PrinterManager::instance().resetPrinterList({printer});

    PrintContent pushed = job({{text(QStringLiteral("宫保鸡丁"), QStringLiteral("x2"))}, {divided(text(QString()))},
                               goodsRow(QStringLiteral("可乐"), QStringLiteral("x1"), QStringLiteral("5.00"))});
    pushed.printId = QStringLiteral("p-pic");
    pushed.flowId = QStringLiteral("f-pic");
    pushed.deviceId = QStringLiteral("n1");
    pushed.printTime = AppClock::currentMSecsSinceEpoch();
    pushed.printNum = 1;
    PrinterManager::instance().checkMQTTPrinterContent(QString::fromStdString(pushed.toJson().dump()));
    EXPECT_TRUE(PrinterClockPump::runPaced(clock, [&] { return !api.reports.isEmpty() && !out.announced.isEmpty(); }));
    out.statuses = api.statusesOf(QStringLiteral("f-pic"));
    if (sinkUp && sink.waitForClosed(1))
        out.bytes = sink.allBytes();
    PrinterManager::instance().resetPrinterList({});
    ShellSettings::setInstance(nullptr);
    return out;
}

} // namespace

TEST(PicturePrintStart, PushedJobReachesThePrinterAsRasterAndIsReportedPrinted)
{
    const Outcome out = printPushedJob(true);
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
    const Outcome out = printPushedJob(false);
    ASSERT_FALSE(out.statuses.isEmpty());
    EXPECT_EQ(out.statuses.first(), QStringLiteral("3"));
    EXPECT_EQ(out.announced.value(0), QStringLiteral("f-pic"));
}
