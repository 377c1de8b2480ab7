// The Bluetooth printer queue on a fake Bluetooth port, and the built-in printer queue.
#include "event_wait.h"
#include "fake_clock.h"
#include "fake_print_flow_api.h"
#include "print_job_builder.h"
#include "idle_clock.h"
#include "pub/printer/blu/blu_printer_manager.h"
#include "pub/printer/blu/bluetooth_printer_port.h"
#include "pub/printer/inner/inner_printer_manager.h"
#include "pub/printer/printer_utils.h"

#include <gtest/gtest.h>

#include <deque>

using namespace PrintJobBuilder;
using IdleClock::run;

namespace {

// A Bluetooth adapter with one printer. Bluetooth is on from `onAtMs` (program clock) on.
class FakeBluetoothPort final : public BluetoothPrinterPort {
public:
    qint64 onAtMs = 0;
    qint64 enableDelayMs = -1; // switching on after "go enable" takes this long; -1: never
    bool reachable = true;
    std::deque<bool> writeAnswers; // scripted write answers; empty: true
    QList<QByteArray> written;      // what was written and taken
    int connects = 0;
    int enableRequests = 0;
    QString connected;

    // Compared on each call, so Bluetooth comes on simply because the program clock passes onAtMs;
    // no event announces it.
    QCoro::Task<bool> isOn() override { co_return AppClock::monotonicMs() >= onAtMs; }
    QCoro::Task<> disconnect() override
    {
        connected.clear();
        co_return;
    }
    // Refused attempts count as well, which lets a test tell how often the queue retried. The
    // address is stored only on success.
    QCoro::Task<bool> connect(QString address) override
    {
        ++connects;
        if (!reachable)
            co_return false;
        connected = address;
        co_return true;
    }
    // Takes one scripted answer per call, then accepts everything. A failed write also drops the
    // connection, so the queue has to connect again before a later write is recorded: with answers
    // {false, true} the bytes are recorded once, after a second connect. Without a connection
    // nothing is recorded, even if the answer is true.
    QCoro::Task<bool> write(QByteArray bytes) override
    {
        bool ok = true;
        if (!writeAnswers.empty()) {
            ok = writeAnswers.front();
            writeAnswers.pop_front();
        }
        if (ok && !connected.isEmpty())
            written.append(bytes);
        else
            connected.clear();
        co_return ok && !bytes.isEmpty();
    }
    QCoro::Task<QList<BluetoothDevice>> pairedDevices() override
    {
        co_return QList<BluetoothDevice>{{QStringLiteral("BlueTooth Printer"), QStringLiteral("66:22:B4:0F:17:3A")}};
    }
    // Moves onAtMs from "never" to a moment ahead of the current clock. With a delay of -1 the
    // request is counted but Bluetooth stays off.
    void requestEnable() override
    {
        ++enableRequests;
        if (enableDelayMs >= 0)
            onAtMs = AppClock::monotonicMs() + enableDelayMs;
    }
};

// By default a receipt printer that has an address. The tests pass printType "1" to get a label
// printer and an empty mac to get a device that cannot be connected.
PrinterDevice bluDevice(const QString &printType = QStringLiteral("0"), const QString &mac = QStringLiteral("66:22:B4:0F:17:3A"))
{
    PrinterDevice d;
    d.deviceId = QStringLiteral("b1");
    d.connectType = QStringLiteral("4");
    d.printType = printType;
    d.deviceSn = mac;
    d.paperWidth = QStringLiteral("0");
    return d;
}

// A job whose print and flow ids derive from one short id, so reports can be looked up as "f-"
// plus that id. The print time is a parameter because the queue refuses jobs that are too old.
PrintContent ticket(const QString &id, qint64 printTime)
{
    PrintContent c = job({{text(QStringLiteral("宫保鸡丁"), QStringLiteral("x2"))}});
    c.printId = QStringLiteral("p-") + id;
    c.flowId = QStringLiteral("f-") + id;
    c.deviceId = QStringLiteral("b1");
    c.printTime = printTime;
    c.printNum = 1;
    return c;
}

// Puts the fake port and a scripted enable dialog under the manager. Both are installed globally
// and refer to members of this fixture, so TearDown must take them out before the fixture is
// destroyed.
struct BluFixture : ::testing::Test {
    FakeClock clock;
    FakePrintFlowApi api;
    FakeBluetoothPort port;
    int dialogs = 0;
    bool confirm = true;

    void SetUp() override
    {
        BluetoothPrinterPort::install(&port);
        // The dialog takes 1000 ms of program time, not real time. That leaves a span in which the
        // dialog is open and a second job can already be waiting. It counts its calls so a test
        // can check that it was shown once.
        BluPrinterManager::setEnableDialog([this]() -> QCoro::Task<bool> {
            ++dialogs;
            co_await AppClock::sleep(1000); // the user reads and taps
            co_return confirm;
        });
    }
    void TearDown() override
    {
        BluPrinterManager::setEnableDialog({});
        BluetoothPrinterPort::install(nullptr);
    }
    qint64 now() const { return AppClock::currentMSecsSinceEpoch(); }
};

} // namespace

TEST_F(BluFixture, WriteThatFailsOnceThenPrintsIsReportedPrintedOnly)
{
    BluPrinterManager manager;
    port.writeAnswers = {false, true};
    const PrintContent job = ticket(QStringLiteral("1"), now());
    manager.addTask(job, bluDevice());
    // The wait ends as soon as the condition holds; the number is the most program time it may
    // take.
    ASSERT_TRUE(run(clock, 5000, [&] { return !api.reports.isEmpty(); }));
    // The failed first write leaves no trace in the reports: only the final "2" is sent. A report
    // for each attempt would give "3" first.
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-1")), QStringList{QStringLiteral("2")});
    // The second connect follows from the failed write, which dropped the first connection.
    EXPECT_EQ(port.connects, 2);
    ASSERT_EQ(port.written.size(), 1);
    const auto escPos = BluPrinterManager::printBytes(job, bluDevice());
    ASSERT_TRUE(escPos.has_value());
    EXPECT_EQ(port.written.at(0), *escPos);
    const auto notBluetooth = PrinterUtils::instance().generatorEscPosNow(job, QStringLiteral("0"), QString(), QStringLiteral("1"), false);
    ASSERT_TRUE(notBluetooth.has_value());
    EXPECT_FALSE(port.written.at(0).isEmpty());
}

TEST_F(BluFixture, LabelPrinterGetsTsplAndReceiptPrinterEscPos)
{
    BluPrinterManager manager;
    const PrintContent label = ticket(QStringLiteral("L"), now());
    manager.addTask(label, bluDevice(QStringLiteral("1")));
    // The wait is for the report, which comes after the write, so the bytes can be checked
    // straight away.
    ASSERT_TRUE(run(clock, 5000, [&] { return api.reports.size() == 1; }));
    const auto tspl = PrinterUtils::instance().generatorTSPLCommandNow(label, bluDevice(QStringLiteral("1")));
    ASSERT_TRUE(tspl.has_value());
    ASSERT_EQ(port.written.size(), 1);
    // The TSPL generator returns a list of pieces, while the port receives them joined in a single
    // write.
    EXPECT_EQ(port.written.at(0), tspl->join());
    EXPECT_TRUE(port.written.at(0).contains("PRINT")) << port.written.at(0).left(200).toStdString();
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-L")), QStringList{QStringLiteral("2")});
}

TEST_F(BluFixture, OneEnableDialogServesTwoJobs)
{
    BluPrinterManager manager;
    // The largest value keeps Bluetooth off until requestEnable replaces it. The dialog then takes
    // 1000 ms and switching on another 4000 ms, so both jobs wait about five seconds, well within
    // the 30000 ms limit.
    port.onAtMs = std::numeric_limits<qint64>::max();
    port.enableDelayMs = 4000;
    manager.addTask(ticket(QStringLiteral("1"), now()), bluDevice());
    manager.addTask(ticket(QStringLiteral("2"), now()), bluDevice());
    ASSERT_TRUE(run(clock, 30000, [&] { return api.reports.size() == 2; }));
    // The second job has to join the wait started by the first. A dialog for each job would give 2
    // here and in enableRequests.
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(port.enableRequests, 1);
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-1")), QStringList{QStringLiteral("2")});
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-2")), QStringList{QStringLiteral("2")});
    EXPECT_FALSE(manager.isShowingEnableDialog());
}

TEST_F(BluFixture, BluetoothThatStaysOffFailsTheJobAfterSixtySeconds)
{
    BluPrinterManager manager;
    port.onAtMs = std::numeric_limits<qint64>::max();
    manager.addTask(ticket(QStringLiteral("1"), now()), bluDevice());
    ASSERT_TRUE(run(clock, 30000, [&] { return manager.isShowingEnableDialog(); }));
    // The two waits bracket the timeout: nothing is reported in the first 55 s after the dialog
    // was seen, and the report comes within the next 10 s. The user does confirm, but
    // enableDelayMs is -1, so the request has no effect.
    EXPECT_FALSE(run(clock, 55000, [&] { return !api.reports.isEmpty(); }));
    ASSERT_TRUE(run(clock, 10000, [&] { return !api.reports.isEmpty(); }));
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-1")), QStringList{QStringLiteral("3")});
    // The queue does not try to connect while Bluetooth is off.
    EXPECT_EQ(port.connects, 0);
    EXPECT_FALSE(manager.isShowingEnableDialog());
}

TEST_F(BluFixture, UnreachablePrinterBacksOffIsReportedOnceAndLaterPrinted)
{
    BluPrinterManager manager;
    port.reachable = false;
    manager.addTask(ticket(QStringLiteral("1"), now()), bluDevice());
    ASSERT_TRUE(run(clock, 5000, [&] { return !api.reports.isEmpty(); }));
    EXPECT_EQ(port.connects, 3); // three attempts, 500 ms apart
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-1")), QStringList{QStringLiteral("3")});
    // The second pass comes 10 s later and fails without a second report.
    const qint64 failedAt = AppClock::monotonicMs();
    // Six connects are two passes of three. Waiting for isPrinting to turn false as well lets the
    // second pass end, so a second report would already be there when the count is checked below.
    ASSERT_TRUE(run(clock, 15000, [&] { return port.connects == 6 && !manager.isPrinting(); }));
    EXPECT_GE(AppClock::monotonicMs() - failedAt, 10000);
    EXPECT_EQ(api.reports.size(), 1);
    // Then the printer is back: the third pass, 20 s later, prints.
    port.reachable = true;
    ASSERT_TRUE(run(clock, 25000, [&] { return api.reports.size() == 2; }));
    // Failure is reported once, but a later success is still reported after it, so the flow ends
    // with "2".
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-1")), (QStringList{QStringLiteral("3"), QStringLiteral("2")}));
    // A job that finally prints must leave the failed list, or it would be tried again.
    EXPECT_EQ(manager.failedCount(), 0);
}

TEST_F(BluFixture, JobsWithoutAddressOrTooOldAreFailedWithoutConnecting)
{
    BluPrinterManager manager;
    // Print times are in milliseconds: 31 * 60000 is 1,860,000 ms, or 31 minutes ago. The port is
    // on and reachable here, so age alone fails this job.
    manager.addTask(ticket(QStringLiteral("old"), now() - 31 * 60000), bluDevice());
    manager.addTask(ticket(QStringLiteral("nomac"), now()), bluDevice(QStringLiteral("0"), QString()));
    ASSERT_TRUE(run(clock, 2000, [&] { return api.reports.size() == 2; }));
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-old")), QStringList{QStringLiteral("3")});
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-nomac")), QStringList{QStringLiteral("3")});
    EXPECT_EQ(port.connects, 0);
}

TEST_F(BluFixture, ServiceListsThePairedDevices)
{
    BluPrinterService service;
    QList<BluetoothDevice> found;
    bool done = false;
    // Results and completion come through separate callbacks, so the list is read only after done
    // is set.
    service.searchBluetoothDevices([&](QList<BluetoothDevice> d) { found = d; }, [&] { done = true; });
    ASSERT_TRUE(waitForEvents([&] { return done; }, 10000));
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.at(0).address, QStringLiteral("66:22:B4:0F:17:3A"));
}

// Runs the real port, so the expectations hold for a machine without a Bluetooth adapter. Each
// variable starts with the opposite of the expected value, so a step that did not run cannot pass
// unnoticed.
TEST(QtBluetoothPort, WithoutAnAdapterBluetoothIsOffAtOnce)
{
    QtBluetoothPrinterPort port;
    bool on = true;
    bool connected = true;
    QList<BluetoothDevice> paired{{QStringLiteral("x"), QStringLiteral("y")}};
    bool done = false;
    // The lambda is kept in a named variable because a coroutine lambda reads its captures from
    // the lambda object, which must live until the coroutine ends. The task is kept for the same
    // reason.
    auto body = [&]() -> QCoro::Task<> {
        on = co_await port.isOn();
        connected = co_await port.connect(QStringLiteral("66:22:B4:0F:17:3A"));
        paired = co_await port.pairedDevices();
        done = true;
    };
    auto task = body();
    ASSERT_TRUE(waitForEvents([&] { return done; }, 30000));
    EXPECT_FALSE(on);
    EXPECT_FALSE(connected);
    EXPECT_TRUE(paired.isEmpty());
}

TEST(InnerPrinterQueue, EveryJobFailsWithItsReasonAndTestPrintsAreNotReported)
{
    FakePrintFlowApi api;
    InnerPrinterManager manager;
    PrintContent job = ticket(QStringLiteral("1"), AppClock::currentMSecsSinceEpoch());
    manager._innerPrint(job);
    PrintContent test = job;
    // This print id marks a test print. The separate flow id would make a wrong report for it easy
    // to spot.
    test.printId = QStringLiteral("testContent");
    test.flowId = QStringLiteral("f-test");
    manager._innerPrint(test);
    ASSERT_TRUE(waitForEvents([&] { return !api.reports.isEmpty(); }, 5000));
    // One more turn of the event loop gives a report for the second job the chance to arrive
    // before the count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-1")), QStringList{QStringLiteral("3")});
    EXPECT_EQ(api.reports.size(), 1);
}
