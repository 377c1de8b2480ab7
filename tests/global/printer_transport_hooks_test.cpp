// The program's printer transports as AppServiceHooks installs them: a pushed job for a USB
// printer reaches the usblp channel (a FIFO standing in for /dev/usb/lp0), the device cache lists
// the printer and the drawer pulse reaches it.
#include "event_wait.h"
#include "fake_clock.h"
#include "fake_print_flow_api.h"
#include "fake_usb_printer_tree.h"
#include "global/app_service_hooks.h"
#include "global/global.h"
#include "pub/printer/printer_wiring.h"
#include "global/shell_settings.h"
#include "print_job_builder.h"
#include "idle_clock.h"
#include "pub/printer/printer_manager.h"
#include "pub/printer/printer_utils.h"
#include "pub/printer/usb/usb_printer_channel.h"
#include "pub/printer/usb/usb_printer_manager.h"
#include "pub/service/cache_service.h"

#include <gtest/gtest.h>

using namespace PrintJobBuilder;

// One job is followed from its JSON push to the bytes the fake device node receives. The tree and
// its reader exist before the hooks are installed, and the worker must be ready before the devices
// are listed. The listed name then goes into the printer record, and that record's deviceId is the
// one the job carries. The expected ticket is not a stored sample: the same content is rendered a
// second time and compared byte for byte.
TEST(PrinterTransportHooks, PushedUsbJobIsPrintedThroughTheInstalledChannel)
{
    FakeClock clock;
    FakePrintFlowApi api;
    MemoryShellSettings settings;
    ShellSettings::setInstance(&settings);
    FakeUsbPrinterTree tree;
    ASSERT_TRUE(tree.add(0, {}));
    ASSERT_TRUE(tree.openReader(0));

    AppServiceHooks::install();
    // Set before the start step below, so that the worker starts on the fake tree and not on the
    // machine's own devices.
    PrinterWiring::usbChannel().setRoots(tree.sysRoot(), tree.devRoot());
    // The start step after the splash page starts the USB worker.
    QCoro::waitFor(Global::instance().lazyAuthorInit());
    ASSERT_TRUE(waitForEvents([] { return USBPrinterManager::instance().workerReady(); }, 30000));

    const QString name = QStringLiteral("Gprinter GP-80250 SN0001");
    const auto listed = QCoro::waitFor(cacheService().getDeviceList());
    ASSERT_TRUE(listed.has_value());
    ASSERT_EQ(listed->size(), 1);
    EXPECT_EQ(listed->at(0).name.value_or(QString()), name);
    EXPECT_EQ(listed->at(0).deviceSn, QStringLiteral("SN0001"));

    PrintInfo usb;
    usb.deviceId = QStringLiteral("u1");
    usb.connectType = QStringLiteral("2");
    usb.windowsPrintId = name;
    usb.printType = QStringLiteral("0");
    usb.status = QStringLiteral("1");
    usb.paperWidth = QStringLiteral("2");
    PrinterManager::instance().resetPrinterList({usb});

    PrintContent pushed = job({{text(QStringLiteral("宫保鸡丁"), QStringLiteral("x2"))}});
    pushed.printId = QStringLiteral("p-usb");
    pushed.flowId = QStringLiteral("f-usb");
    pushed.deviceId = QStringLiteral("u1");
    pushed.printTime = AppClock::currentMSecsSinceEpoch();
    pushed.printNum = 1;
    // Sent as JSON text, so the job passes through parsing as a push does.
    PrinterManager::instance().checkMQTTPrinterContent(QString::fromStdString(pushed.toJson().dump()));
    ASSERT_TRUE(IdleClock::runPaced(clock, [&] { return !api.reports.isEmpty(); }));
    // Comparing the whole list also fails on a second status for this flow.
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-usb")), QStringList{QStringLiteral("2")});

    const PrinterDevice device = PrinterDevice::fromPrintInfo(usb);
    const auto packages = PrinterUtils::instance().generatorEscPosNow(pushed, device.paperWidth,
                                                                      device.brandType.value_or(QString()), device.multiColumn);
    ASSERT_TRUE(packages.has_value());
    // ESC @ resets the printer and goes out once, ahead of the joined packages, so the ticket is
    // two bytes longer than they are.
    const QByteArray ticket = QByteArray("\x1b\x40", 2) + packages->join();
    ASSERT_TRUE(tree.waitFor(0, ticket.size()));
    EXPECT_EQ(tree.received(0), ticket);

    // The drawer of the same printer.
    PrinterManager::instance().openDrawer();
    const QByteArray pulse("\x1b\x70\x30\x33\x30", 5);
    // What was received accumulates: the ticket's bytes are still in front, so the wait is for
    // five more and the comparison skips the ticket.
    ASSERT_TRUE(IdleClock::runPaced(clock, [&] { return tree.received(0).size() >= ticket.size() + pulse.size(); }));
    EXPECT_EQ(tree.received(0).mid(ticket.size()), pulse);
    EXPECT_EQ(api.reports.size(), 1) << "a drawer pulse is not a print job";
    // The settings object is local to this test, so the global pointer to it is cleared before it
    // goes.
    ShellSettings::setInstance(nullptr);
}
