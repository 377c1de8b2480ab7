// USB printing through the real Linux channel, on a temporary sysfs and /dev tree whose printer
// nodes are FIFOs read by the test.
#include "event_wait.h"
#include "fake_clock.h"
#include "fake_print_flow_api.h"
#include "fake_usb_printer_tree.h"
#include "print_job_builder.h"
#include "idle_clock.h"
#include "pub/printer/printer_utils.h"
#include "pub/printer/usb/usb_interface.h"
#include "pub/printer/usb/usb_printer_channel.h"
#include "pub/printer/usb/usb_printer_manager.h"

#include <gtest/gtest.h>

#include <atomic>

using namespace PrintJobBuilder;
using IdleClock::run;

namespace {

// The real channel, counting the connect calls that reach it.
class CountingChannel final : public QuarnelChannel {
public:
    // The reference is kept, not a copy, so the wrapped channel has to outlive this object.
    explicit CountingChannel(UsbPrinterChannel &real) : _real(real) {}
    // Atomic because connects are made by the printing worker while the test reads the number from
    // its own thread.
    std::atomic<int> connects{0};
    int connect(quint64 s, const QString &name) override
    {
        // Counted before forwarding, so attempts that fail count too. A reader of the counter may
        // therefore see the new number before the attempt has ended.
        ++connects;
        return _real.connect(s, name);
    }
    int write(quint64 s, const QByteArray &d) override { return _real.write(s, d); }
    QList<QVariantMap> getUSBDeviceList() override { return _real.getUSBDeviceList(); }
    int close(quint64 s) override { return _real.close(s); }

private:
    UsbPrinterChannel &_real;
};

// Manufacturer, product and serial number joined by spaces, as the channel lists printer 0 of the
// tree. Connecting looks this string up, so it has to match the listed name exactly.
const QString printerName = QStringLiteral("Gprinter GP-80250 SN0001");

// A device record that points at printer 0. Print type "0" leads to ESC/POS bytes and "1" to TSPL,
// as the receipt and label tests show. The paper width "2" has to agree with the one passed in
// expectedReceipt, or the expected bytes would be laid out for another width.
PrinterDevice usbDevice(const QString &printType = QStringLiteral("0"))
{
    PrinterDevice d;
    d.deviceId = QStringLiteral("u1");
    d.connectType = QStringLiteral("2");
    d.printType = printType;
    d.windowsPrintName = printerName;
    d.vendorId = 0x0471;
    d.productId = 0x0055;
    d.deviceSn = QStringLiteral("SN0001");
    d.paperWidth = QStringLiteral("2");
    return d;
}

// The id becomes part of the flow id, which the tests use to find a job's reports: receipt("1", t)
// is reported under "f-1". The print time is a parameter because the manager refuses jobs that are
// too old.
PrintContent receipt(const QString &id, qint64 printTime)
{
    PrintContent c = job({{text(QStringLiteral("宫保鸡丁"), QStringLiteral("x2"))},
                          {text(QStringLiteral("Total"), QStringLiteral("36.00"))}});
    c.printId = QStringLiteral("p-") + id;
    c.flowId = QStringLiteral("f-") + id;
    c.deviceId = QStringLiteral("u1");
    c.printTime = printTime;
    c.printNum = 1;
    return c;
}

struct UsbFixture : ::testing::Test {
    FakeClock clock;
    FakePrintFlowApi api;
    FakeUsbPrinterTree tree;
    // Declared before the counting wrapper, which binds to it during construction and is destroyed
    // first.
    UsbPrinterChannel channel;
    CountingChannel counting{channel};

    void SetUp() override
    {
        // Printer 0 is present in every test but has no reader yet. A test that wants it to open
        // must call openReader(0) itself.
        ASSERT_TRUE(tree.add(0, {}));
        channel.setRoots(tree.sysRoot(), tree.devRoot());
        // The wrapper is installed, not the real channel, so the manager's connects are counted.
        // Calls made directly on the channel member bypass the counter.
        QuarnelChannel::install(&counting);
    }
    // Managers are local to the test bodies, so they are already destroyed when the channel is
    // taken away here.
    void TearDown() override { QuarnelChannel::install(nullptr); }

    // Starts the worker and waits (real time) until it has said it is ready: fake time must not
    // run ahead of a thread that is still starting.
    static bool ready(USBPrinterManager &manager)
    {
        manager.start();
        return waitForEvents([&] { return manager.workerReady(); }, 30000);
    }

    // Builds the byte stream a receipt should produce: the two initialise bytes 1b 40, then the
    // generator's packages in order with nothing between them. It uses the same generator as the
    // program, so it checks delivery and framing, not the layout of the ticket.
    QByteArray expectedReceipt(const PrintContent &c)
    {
        const auto packages = PrinterUtils::instance().generatorEscPosNow(c, QStringLiteral("2"), QString(), QStringLiteral("1"));
        // EXPECT rather than ASSERT, since ASSERT returns without a value and this method returns
        // one. The value_or below keeps the loop valid after a failure.
        EXPECT_TRUE(packages.has_value());
        QByteArray all = QByteArray("\x1b\x40", 2);
        for (const QByteArray &p : packages.value_or(QList<QByteArray>{}))
            all += p;
        return all;
    }
};

} // namespace

TEST_F(UsbFixture, ChannelListsThePrinterAndResolvesOnlyListedNames)
{
    FakeUsbPrinterTree::Printer noSerial;
    noSerial.serial = QString();
    noSerial.port = QStringLiteral("3-4");
    noSerial.manufacturer = QStringLiteral("Xprinter");
    noSerial.product = QStringLiteral("XP-58");
    ASSERT_TRUE(tree.add(1, noSerial));

    const QList<QVariantMap> list = channel.getUSBDeviceList();
    ASSERT_EQ(list.size(), 2);
    const QVariantMap first = list.at(0);
    EXPECT_EQ(first.value("name").toString(), printerName);
    EXPECT_EQ(first.value("deviceSn").toString(), QStringLiteral("SN0001"));
    // Ids are listed as decimal text: 0x0471 is 4 * 256 + 7 * 16 + 1 = 1137.
    EXPECT_EQ(first.value("vendorId").toString(), QStringLiteral("1137")); // 0x0471
    EXPECT_EQ(first.value("productId").toString(), QStringLiteral("85"));  // 0x0055
    EXPECT_EQ(first.value("manufacturer").toString(), QStringLiteral("Gprinter"));
    EXPECT_EQ(first.value("productName").toString(), QStringLiteral("GP-80250"));
    EXPECT_EQ(first.value("serialNumber").toString(), QStringLiteral("SN0001"));
    EXPECT_EQ(first.value("version").toString(), QStringLiteral("0100"));
    EXPECT_TRUE(first.value("available").toBool());
    EXPECT_FALSE(first.value("default").toBool());
    // Without a serial number the port path tells two printers of one model apart.
    EXPECT_EQ(list.at(1).value("name").toString(), QStringLiteral("Xprinter XP-58 3-4"));
    EXPECT_EQ(list.at(1).value("deviceSn").toString(), QStringLiteral("3-4"));

    ASSERT_TRUE(tree.openReader(0));
    const quint64 s = QuarnelChannel::newSession();
    // Names are looked up, never opened as paths.
    for (const QString &bad : {QStringLiteral("../x"), QStringLiteral("lp0"), tree.devPath(0), QStringLiteral("usb/lp0"), QString()})
        EXPECT_EQ(channel.connect(s, bad), 0) << bad.toStdString();
    // Channel calls answer 1 for success and 0 for failure. Write and close on a session without
    // an open printer both answer 0.
    EXPECT_EQ(channel.write(s, "x"), 0); // nothing open
    EXPECT_EQ(channel.close(s), 0);

    ASSERT_EQ(channel.connect(s, printerName), 1);
    EXPECT_EQ(channel.write(s, QByteArray()), 0); // a write of nothing fails
    EXPECT_EQ(channel.write(s, "abc"), 1);
    EXPECT_EQ(channel.close(s), 1);
    // Exactly these three bytes: the refused names and the empty write left nothing in the
    // printer's stream.
    EXPECT_EQ(tree.received(0), QByteArray("abc"));
    // lp1 has no reader: it cannot be opened.
    EXPECT_EQ(channel.connect(s, QStringLiteral("Xprinter XP-58 3-4")), 0);
}

TEST_F(UsbFixture, ReceiptArrivesAsInitialiseThenTheTicketAndIsReportedPrinted)
{
    ASSERT_TRUE(tree.openReader(0));
    USBPrinterManager manager;
    ASSERT_TRUE(ready(manager));
    const PrintContent job = receipt(QStringLiteral("1"), AppClock::currentMSecsSinceEpoch());
    const QByteArray expected = expectedReceipt(job);
    manager.addTask(job, usbDevice());
    ASSERT_TRUE(run(clock, 10000, [&] { return !api.reports.isEmpty(); }));
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-1")), QStringList{QStringLiteral("2")});
    // The report and the test's reading of the FIFO are separate events, so the bytes are waited
    // for before they are compared.
    ASSERT_TRUE(tree.waitFor(0, expected.size()));
    EXPECT_EQ(tree.received(0), expected);
    EXPECT_TRUE(tree.received(0).startsWith(QByteArray("\x1b\x40", 2)));
}

TEST_F(UsbFixture, LabelPrinterGetsTheTsplOfTheJob)
{
    ASSERT_TRUE(tree.openReader(0));
    USBPrinterManager manager;
    ASSERT_TRUE(ready(manager));
    const PrinterDevice device = usbDevice(QStringLiteral("1"));
    const PrintContent job = receipt(QStringLiteral("L"), AppClock::currentMSecsSinceEpoch());
    const auto tspl = PrinterUtils::instance().generatorTSPLCommandNow(job, device);
    ASSERT_TRUE(tspl.has_value());
    manager.addTask(job, device);
    ASSERT_TRUE(run(clock, 10000, [&] { return !api.reports.isEmpty(); }));
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-L")), QStringList{QStringLiteral("2")});
    ASSERT_TRUE(tree.waitFor(0, tspl->join().size()));
    // The joined TSPL is the whole stream: unlike a receipt, a label gets no initialise bytes in
    // front.
    EXPECT_EQ(tree.received(0), tspl->join());
}

TEST_F(UsbFixture, PrinterWithoutReaderFailsOnceAndARetryThatFindsItReportsPrinted)
{
    USBPrinterManager manager;
    ASSERT_TRUE(ready(manager));
    const PrintContent job = receipt(QStringLiteral("1"), AppClock::currentMSecsSinceEpoch());
    manager.addTask(job, usbDevice());
    ASSERT_TRUE(run(clock, 5000, [&] { return !api.reports.isEmpty(); }));
    // Four connects, 500, 700 and 900 ms apart, then one failure.
    EXPECT_EQ(counting.connects.load(), 4);
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-1")), QStringList{QStringLiteral("3")});
    // The job is held once, either among the failed or already back in the queue. The sum holds in
    // both states, so the check does not depend on when the move happens.
    EXPECT_EQ(manager.failedCount() + manager.queuedCount(), 1);

    // The printer is switched on; the retry comes 3 s after the queue fell idle.
    ASSERT_TRUE(tree.openReader(0));
    const qint64 failedAt = api.reports.last().atMs;
    ASSERT_TRUE(run(clock, 10000, [&] { return api.reports.size() == 2; }));
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-1")), (QStringList{QStringLiteral("3"), QStringLiteral("2")}));
    EXPECT_GE(api.reports.last().atMs - failedAt, 3000);
    // Four connects from the first round and one from the retry, which succeeds at its first
    // attempt.
    EXPECT_EQ(counting.connects.load(), 5);
    ASSERT_TRUE(tree.waitFor(0, expectedReceipt(job).size()));
}

TEST_F(UsbFixture, PrinterThatNeverOpensIsRetriedThreeTimesAndReportedOnce)
{
    USBPrinterManager manager;
    ASSERT_TRUE(ready(manager));
    manager.addTask(receipt(QStringLiteral("1"), AppClock::currentMSecsSinceEpoch()), usbDevice());
    // The first round and three retries make 4 rounds of 4 connects, 16 in all. The counter
    // reaches 16 before the last attempt has returned, so the wait also asks that printing has
    // ended.
    ASSERT_TRUE(run(clock, 60000, [&] { return counting.connects.load() == 16 && !manager.isPrinting(); }));
    // Far longer than the 3 s retry delay, so a fifth round would show up in the counter.
    run(clock, 20000);
    EXPECT_EQ(counting.connects.load(), 16);
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-1")), QStringList{QStringLiteral("3")});
    // After the last retry the job is dropped from both places, and the repeated failures added no
    // further report.
    EXPECT_EQ(manager.failedCount() + manager.queuedCount(), 0);
}

TEST_F(UsbFixture, JobsTooOldAreFailedWithoutConnectingAndCopiesPrintApart)
{
    ASSERT_TRUE(tree.openReader(0));
    USBPrinterManager manager;
    ASSERT_TRUE(ready(manager));
    const qint64 now = AppClock::currentMSecsSinceEpoch();
    // 31 minutes old, which is 1860000 ms and past the limit.
    manager.addTask(receipt(QStringLiteral("old"), now - 31 * 60000), usbDevice());
    ASSERT_TRUE(run(clock, 2000, [&] { return !api.reports.isEmpty(); }));
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-old")), QStringList{QStringLiteral("3")});
    EXPECT_EQ(counting.connects.load(), 0);

    // 29 minutes 59 seconds old, measured from the earlier reading of the clock. Fake time spent
    // on the old job uses up part of the 1000 ms margin, so a longer run before this point could
    // make the job too old.
    PrintContent copies = receipt(QStringLiteral("3x"), now - 30 * 60000 + 1000);
    copies.printNum = 3;
    manager.addTask(copies, usbDevice());
    // One task with three copies yields three reports under the same flow id, one for each copy.
    ASSERT_TRUE(run(clock, 20000, [&] { return api.statusesOf(QStringLiteral("f-3x")).size() == 3; }));
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-3x")), QStringList(3, QStringLiteral("2")));
    const qsizetype one = expectedReceipt(copies).size();
    ASSERT_TRUE(tree.waitFor(0, 3 * one));
}

TEST_F(UsbFixture, StalledJobIsFailedAndTheNextJobReachesTheRestartedWorker)
{
    ASSERT_TRUE(tree.openReader(0));
    USBPrinterManager manager;
    ASSERT_TRUE(ready(manager));
    QStringList taken;
    quint64 handedOutIn = 0;
    // Returning true accepts the picture job, which then stays open until a result is reported.
    // The generation is kept so that the late answer further down can name the worker that handed
    // the job out.
    USBPrinterManager::setPicturePipeline([&](quint64 generation, const PrinterContentWrap &job) {
        taken.append(job.content->flowId.value_or(QString()));
        handedOutIn = generation;
        return true; // and never answers
    });
    PrinterDevice picture = usbDevice();
    // Content type "2" sends the job to the picture pipeline; the plain receipt queued after it
    // does not go there.
    picture.contentType = QStringLiteral("2");
    const qint64 now = AppClock::currentMSecsSinceEpoch();
    manager.addTask(receipt(QStringLiteral("pic"), now), picture);
    const PrintContent next = receipt(QStringLiteral("2"), now);
    manager.addTask(next, usbDevice());
    // At 179 s nothing is reported and the second job still waits behind the first. The failure
    // has to come within the next 2 s, which places the watchdog's limit at about three minutes.
    run(clock, 179 * 1000, {}, 1000);
    EXPECT_EQ(taken, QStringList{QStringLiteral("f-pic")});
    EXPECT_TRUE(api.reports.isEmpty());
    ASSERT_TRUE(run(clock, 2000, [&] { return !api.reports.isEmpty(); }));
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-pic")), QStringList{QStringLiteral("3")});

    // The watchdog replaced the worker: the next job waits for the new one instead of going to
    // the old one's port, and prints.
    ASSERT_TRUE(waitForEvents([&] { return manager.workerReady(); }, 30000));
    ASSERT_TRUE(run(clock, 10000, [&] { return !api.statusesOf(QStringLiteral("f-2")).isEmpty(); }));
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-2")), QStringList{QStringLiteral("2")});
    ASSERT_TRUE(tree.waitFor(0, expectedReceipt(next).size()));
    // Equality, not just length: no byte of the abandoned picture job reached the printer.
    EXPECT_EQ(tree.received(0), expectedReceipt(next));

    // The given-up picture comes back late: it was reported already.
    manager.reportPrintPicResult(handedOutIn, QStringLiteral("3"), receipt(QStringLiteral("pic"), now), picture);
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-pic")), QStringList{QStringLiteral("3")});
    // Five minutes exceed both the retry delay and the watchdog's limit, so a second attempt at
    // the picture would be seen.
    run(clock, 5 * 60 * 1000, {}, 1000);
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-pic")), QStringList{QStringLiteral("3")}) << "nor tried again";
    USBPrinterManager::setPicturePipeline({});
}

TEST_F(UsbFixture, JobQueuedAfterAStopWaitsForTheNewWorkerAndPrints)
{
    ASSERT_TRUE(tree.openReader(0));
    USBPrinterManager manager;
    ASSERT_TRUE(ready(manager));
    manager.stop();
    // The job starts a new worker and is made into bytes at once, before that worker is ready:
    // they are sent once it has taken the channel token.
    const PrintContent job = receipt(QStringLiteral("1"), AppClock::currentMSecsSinceEpoch());
    manager.addTask(job, usbDevice());
    ASSERT_TRUE(run(clock, 10000, [&] { return !api.reports.isEmpty(); }));
    EXPECT_EQ(api.statusesOf(QStringLiteral("f-1")), QStringList{QStringLiteral("2")});
    ASSERT_TRUE(tree.waitFor(0, expectedReceipt(job).size()));
    EXPECT_EQ(tree.received(0), expectedReceipt(job));
}

TEST_F(UsbFixture, EmptyNameFailsWithoutReachingTheChannel)
{
    EscPosUsbPrinter printer(PaperSize::mm80());
    bool done = false;
    PosPrintResult result;
    // The lambda's captures live in the closure, not in the coroutine, so body has to stay alive
    // until the task is done, as do result and done.
    auto body = [&]() -> QCoro::Task<> {
        result = co_await printer.connect(1, 2, QString(), QStringLiteral("SN"));
        done = true;
    };
    auto task = body();
    ASSERT_TRUE(waitForEvents([&] { return done; }, 10000));
    EXPECT_FALSE(result.ok());
    // The failure is decided before the installed channel is asked, so the counter stays at zero.
    EXPECT_EQ(counting.connects.load(), 0);
}
