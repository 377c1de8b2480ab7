// Test prints of every kind: on the printer sink (network), a FIFO of a temporary usblp tree (USB),
// a fake Bluetooth port and the fake merchant server (cloud). The words of the test are read back
// from the printer bytes, and no test print reaches the print flow.
#include "dialog_stage_fixture.h"
#include "fake_print_flow_api.h"
#include "fake_usb_printer_tree.h"
#include "idle_clock.h"
#include "printer_dump.h"
#include "printer_sink.h"
#include "pub/printer/printer_status.h"
#include "pub/printer/print/printer_print_wiring.h"
#include "pub/printer/printer_wiring.h"
#include "pub/printer/blu/bluetooth_printer_port.h"
#include "pub/printer/print/printer_test_print.h"
#include "pub/printer/print_complete_notifier.h"
#include "pub/printer/usb/usb_printer_channel.h"

#include <QCoro/QCoroTask>
#include "shared_process.h"

namespace {

// Each coroutine here finishes without suspending, so a Bluetooth test print runs to its end with
// no radio. Every write adds one entry to `written`, which lets a case count the writes as well as
// read their bytes.
class RecordingBluetoothPort final : public BluetoothPrinterPort {
public:
    // The only answer a case can change. connect and write succeed even when this is false, so a
    // print refused with Bluetooth off was refused by the code that asked isOn, not by the port.
    bool on = true;
    QList<QByteArray> written;
    QCoro::Task<bool> isOn() override { co_return on; }
    QCoro::Task<> disconnect() override { co_return; }
    QCoro::Task<bool> connect(QString) override { co_return true; }
    QCoro::Task<bool> write(QByteArray bytes) override
    {
        written.append(bytes);
        co_return true;
    }
    QCoro::Task<QList<BluetoothDevice>> pairedDevices() override { co_return QList<BluetoothDevice>{}; }
    void requestEnable() override {}
};

// The text a receipt spells, decoded from its ESC/POS bytes.
QString receiptText(const QByteArray &bytes)
{
    QString out;
    // The texts are joined with nothing between them, so a word that the bytes spread over two
    // items is still found by contains.
    for (const PrinterDump::Item &item : PrinterDump::parseEscPos(bytes))
        out += item.text;
    return out;
}

class TestPrintTest : public DialogStageTest {
protected:
    FakePrintFlowApi flow;

    // Runs a test print to its end on the fake clock. The return value says whether the task ended
    // at all, and `result` receives its answer: a refused print gives true with *result false,
    // while a task that hangs gives false and leaves *result as it was. `result` may be null.
    bool run(QCoro::Task<bool> task, bool *result)
    {
        // Shared with the wrapper coroutine, so a task that ends after this method gave up still
        // writes to live memory and not to a stack frame that is gone.
        auto done = std::make_shared<std::optional<bool>>();
        // The lambda captures nothing on purpose: captures live in the closure object, which dies
        // with this method, while parameters are kept in the coroutine's own frame.
        auto body = [](QCoro::Task<bool> t, std::shared_ptr<std::optional<bool>> out) -> QCoro::Task<> {
            *out = co_await std::move(t);
        };
        // QCoro tasks start when called, so a task that never suspends has already filled `done`
        // before the clock moves.
        auto runner = body(std::move(task), done);
        const bool finished = IdleClock::runPaced(clock, [&] { return done->has_value(); });
        // The first star goes through the shared pointer, the second through the optional, which
        // may only be read once it holds a value.
        if (finished && result)
            *result = **done;
        return finished;
    }
};

// A form with just the common fields set. Address, device name and serial number stay empty, which
// the toast case relies on; other cases fill in the one their connection needs. Paper code "2"
// gives an 80 mm receipt and "3" a 40 x 30 mm label.
PrinterTestParameter form(PrinterConnectType kind, DeviceType type = DeviceType::thermal)
{
    PrinterTestParameter p;
    p.connectType = kind;
    p.deviceType = type;
    p.paperWidth = type == DeviceType::label ? QStringLiteral("3") : QStringLiteral("2");
    p.brandType = QStringLiteral("1");
    return p;
}

} // namespace

TEST(TestPrintWords, PaperNamesLandiTipsAndTheDeviceRecord)
{
    EXPECT_EQ(PrinterTestPrint::receiptPaperName(QStringLiteral("0")), QStringLiteral("58mm"));
    EXPECT_EQ(PrinterTestPrint::receiptPaperName(QStringLiteral("2")), QStringLiteral("80mm"));
    // Code "8" and the empty code show the fallback: both are named 58mm.
    const QList<std::pair<const char *, const char *>> blu = {{"0", "58mm"}, {"1", "76mm"}, {"3", "40*30mm"},
                                                              {"7", "50*30mm"}, {"8", "58mm"}, {"", "58mm"}};
    for (const auto &[code, name] : blu)
        EXPECT_EQ(PrinterTestPrint::bluetoothPaperName(QString::fromLatin1(code)), QString::fromLatin1(name)) << code;
    Messages::install();
    // Status 240 has a message of its own, while the tip for 999 has to show the number itself.
    EXPECT_EQ(PrinterTestPrint::landiStatusTip(240), Messages::text(QStringLiteral("print_landi_out_of_paper_cannot_print_tips")));
    EXPECT_TRUE(PrinterTestPrint::landiStatusTip(999).contains(QStringLiteral("999")));

    PrinterTestParameter p = form(PrinterConnectType::blue, DeviceType::label);
    p.vendorId = QStringLiteral("1137");
    // Not a number, so the record must hold -1. A plain toInt would give 0 on failure, which could
    // not be told from a real id of 0.
    p.productId = QStringLiteral("x");
    p.deviceSn = QStringLiteral("66:22:B4:0F:17:3A");
    const PrinterDevice d = p.convert2PrinterDevice();
    EXPECT_EQ(d.vendorId, 1137);
    EXPECT_EQ(d.productId, -1);
    EXPECT_EQ(d.printType, QStringLiteral("1"));
    EXPECT_EQ(d.connectType, QStringLiteral("4"));
    EXPECT_EQ(d.deviceSn, QStringLiteral("66:22:B4:0F:17:3A"));
    EXPECT_TRUE(d.deviceId.isEmpty());
}

TEST_F(TestPrintTest, NetworkReceiptAndLabelCarryTheirWordsAndAreNotReported)
{
    PrinterSink sink;
    ASSERT_TRUE(sink.listenOnFreeLoopback());
    PrinterTestParameter p = form(PrinterConnectType::net);
    p.deviceIp = sink.address().toString();
    bool printed = false;
    ASSERT_TRUE(run(PrinterTestPrint::testNetPrinter(p), &printed));
    EXPECT_TRUE(printed);
    // The end of the task does not prove that the sink has read everything. The bytes are taken
    // only after the connection closed, so the receipt is complete.
    ASSERT_TRUE(IdleClock::runPaced(clock, [&] { return sink.closedCount() >= 1; }));
    const QByteArray bytes = sink.connectionBytes(0);
    EXPECT_TRUE(bytes.startsWith(QByteArray("\x1b\x40", 2)));
    const QString text = receiptText(bytes);
    for (const char *word : {"网口", "文字打印", "80mm"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word << " in " << text.toStdString();

    PrinterTestParameter label = form(PrinterConnectType::net, DeviceType::label);
    label.deviceIp = sink.address().toString();
    ASSERT_TRUE(run(PrinterTestPrint::testNetPrinter(label), &printed));
    EXPECT_TRUE(printed);
    // The count runs on from the receipt: the label is the second connection, closed as number 2
    // and read at index 1.
    ASSERT_TRUE(IdleClock::runPaced(clock, [&] { return sink.closedCount() >= 2; }));
    const QString tspl = PrinterDump::tspl(sink.connectionBytes(1));
    for (const char *word : {"网口", "文字", "SIZE 40"})
        EXPECT_TRUE(tspl.contains(QString::fromUtf8(word))) << word << " in " << tspl.toStdString();

    // Checked on both sides, at the fake print-flow API and at the merchant server, so a report by
    // either route would show.
    EXPECT_TRUE(flow.reports.isEmpty());
    EXPECT_TRUE(server.requestsTo(QStringLiteral("shop/busiConfig/v1/updatePrintFlow")).isEmpty());
}

TEST_F(TestPrintTest, EmptyAddressesAndNamesEndWithTheirToasts)
{
    load();
    // Starts as true so that the first EXPECT_FALSE passes only on an answer the task really gave.
    // The later ones are covered by run, which returns true only after it has stored the answer.
    bool printed = true;
    ASSERT_TRUE(run(PrinterTestPrint::testNetPrinter(form(PrinterConnectType::net)), &printed));
    EXPECT_FALSE(printed);
    ASSERT_TRUE(run(PrinterTestPrint::testBluPrinter(form(PrinterConnectType::blue)), &printed));
    EXPECT_FALSE(printed);
    ASSERT_TRUE(run(PrinterTestPrint::testInnerPrinter(form(PrinterConnectType::builtIn)), &printed));
    EXPECT_FALSE(printed);
    // Comparing whole lists also checks the order and that each refusal showed exactly one toast.
    EXPECT_EQ(toastTexts(), (QStringList{Messages::text(QStringLiteral("ipAddressCannotBeEmpty")),
                                         Messages::text(QStringLiteral("printer_macAddressEmpty")),
                                         Messages::text(QStringLiteral("print_tips_buildin"))}));
}

TEST_F(TestPrintTest, UsbReceiptAndTheZdBuiltInPrinterPrintOnTheChannel)
{
    FakeUsbPrinterTree tree;
    ASSERT_TRUE(tree.add(0, {}));
    // The device node is a FIFO, and opening one for writing without waiting fails while nobody
    // has it open for reading, so the reader comes before the first print.
    ASSERT_TRUE(tree.openReader(0));
    UsbPrinterChannel channel(tree.sysRoot(), tree.devRoot());
    // The channel is a local object installed by pointer, so it has to be uninstalled before it
    // goes out of scope at the end of the case.
    QuarnelChannel::install(&channel);

    PrinterTestParameter p = form(PrinterConnectType::usb);
    p.windowsPrintName = QStringLiteral("Gprinter GP-80250 SN0001");
    bool printed = false;
    ASSERT_TRUE(run(PrinterTestPrint::testUsbPrinter(p), &printed));
    EXPECT_TRUE(printed);
    // The bytes received add up over the case, so this length marks where the next receipt starts.
    const qsizetype first = tree.received(0).size();
    ASSERT_GT(first, 0);
    QString text = receiptText(tree.received(0));
    for (const char *word : {"USB", "文字打印", "80mm"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word;

    // Brand "5": the built-in printer of a ZD terminal is tested as a USB printer.
    PrinterTestParameter zd = p;
    zd.connectType = PrinterConnectType::builtIn;
    zd.brandType = QStringLiteral("5");
    // A different paper from the first receipt: "0" is named 58mm where "2" gave 80mm.
    zd.paperWidth = QStringLiteral("0");
    ASSERT_TRUE(run(PrinterTestPrint::testInnerPrinter(zd), &printed));
    EXPECT_TRUE(printed);
    text = receiptText(tree.received(0).mid(first));
    EXPECT_TRUE(text.contains(QStringLiteral("USB")));
    EXPECT_TRUE(text.contains(QStringLiteral("58mm")));
    EXPECT_FALSE(text.contains(QStringLiteral("内置")));

    // An unknown name opens nothing.
    PrinterTestParameter missing = p;
    missing.windowsPrintName = QStringLiteral("../lp0");
    ASSERT_TRUE(run(PrinterTestPrint::testUsbPrinter(missing), &printed));
    EXPECT_FALSE(printed);
    QuarnelChannel::install(nullptr);
    EXPECT_TRUE(flow.reports.isEmpty());
}

TEST_F(TestPrintTest, BluetoothReceiptNamesItsPaperByCodeAndLabelGetsTspl)
{
    RecordingBluetoothPort port;
    BluetoothPrinterPort::install(&port);
    PrinterTestParameter p = form(PrinterConnectType::blue);
    p.deviceSn = QStringLiteral("66:22:B4:0F:17:3A");
    // Bluetooth has its own reading of the paper codes: "3" is named 40*30mm even on a receipt.
    p.paperWidth = QStringLiteral("3");
    bool printed = false;
    ASSERT_TRUE(run(PrinterTestPrint::testBluPrinter(p), &printed));
    EXPECT_TRUE(printed);
    // The whole receipt goes out in a single write, so entry 0 is the receipt and entry 1 will be
    // the label.
    ASSERT_EQ(port.written.size(), 1);
    const QString text = receiptText(port.written.at(0));
    for (const char *word : {"蓝牙", "文字打印", "40*30mm"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word << " in " << text.toStdString();

    PrinterTestParameter label = form(PrinterConnectType::blue, DeviceType::label);
    label.deviceSn = p.deviceSn;
    ASSERT_TRUE(run(PrinterTestPrint::testBluPrinter(label), &printed));
    ASSERT_EQ(port.written.size(), 2);
    const QString tspl = PrinterDump::tspl(port.written.at(1));
    EXPECT_TRUE(tspl.contains(QStringLiteral("蓝牙")));
    EXPECT_TRUE(tspl.contains(QStringLiteral("PRINT")));

    // The count must stay at 2 below: with Bluetooth off the print ends before anything is
    // written.
    port.on = false;
    ASSERT_TRUE(run(PrinterTestPrint::testBluPrinter(p), &printed));
    EXPECT_FALSE(printed);
    EXPECT_EQ(port.written.size(), 2);
    BluetoothPrinterPort::install(nullptr);
}

TEST_F(TestPrintTest, CloudTestAsksTheServerToPrint)
{
    PrinterTestParameter p = form(PrinterConnectType::cloud);
    p.deviceName = QStringLiteral("前台云打印");
    p.deviceKey = QStringLiteral("k-1");
    p.deviceSn = QStringLiteral("sn-1");
    p.deviceModel = QStringLiteral("M1");
    bool printed = false;
    ASSERT_TRUE(run(PrinterTestPrint::testCloudPrinter(p), &printed));
    EXPECT_TRUE(printed);
    const Json body = lastBody("/shop/busiConfig/v1/printTestTicket");
    EXPECT_EQ(body["connectType"], "0");
    EXPECT_EQ(body["deviceKey"], "k-1");
    EXPECT_EQ(body["printType"], "0");
    // Fields the form left empty are still sent, as empty strings.
    for (const char *key : {"vendorId", "productId", "port", "deviceIp", "cashierId"})
        EXPECT_EQ(body[key], "") << key;
}

TEST_F(TestPrintTest, PictureTestEndsWithItsDialogClosedAfterTenSecondsOrWhenItsJobEnds)
{
    load();
    int handed = 0;
    // Takes the job and never ends it: ++handed > 0 is true each time, so the test print has to
    // wait for its time limit or for an announcement. The lambda refers to the local counter,
    // which is why the tasks are reset before the case ends.
    PrinterTestPrint::setPictureTasks({[&](PrinterDevice, PrintContent) { return ++handed > 0; }, {}});
    PrinterSink sink;
    ASSERT_TRUE(sink.listenOnFreeLoopback());
    PrinterTestParameter p = form(PrinterConnectType::net);
    p.deviceIp = sink.address().toString();
    p.contentType = QStringLiteral("2");

    auto outcome = std::make_shared<EntryOutcome>();
    auto entry = runVoidEntry(PrinterTestPrint::testPrint(p), outcome);
    ASSERT_TRUE(shown("loadingDialog"));
    EXPECT_EQ(textOf("loadingDialogText"), Messages::text(QStringLiteral("testPrinting")));
    // 9900 ms is just short of the ten seconds, and 200 more make 10100, just past them. Events
    // are processed in between so that a dialog closing too early would be noticed.
    clock.advance(9900);
    harness->processEvents();
    EXPECT_FALSE(outcome->done);
    clock.advance(200);
    ASSERT_TRUE(closed(outcome));
    EXPECT_TRUE(gone("loadingDialog"));
    EXPECT_EQ(handed, 1);
    EXPECT_EQ(sink.connectionCount(), 0);

    // The picture job ends at once: the test ends with it.
    auto second = std::make_shared<EntryOutcome>();
    auto again = runVoidEntry(PrinterTestPrint::testPrint(p), second);
    ASSERT_TRUE(shown("loadingDialog"));
    // Picture tests are announced under this flow id. The clock is not advanced by hand here, so
    // it is the announcement that ends the second test.
    PrintCompleteNotifier::instance().notifyPrintComplete(QStringLiteral("testContent"));
    ASSERT_TRUE(closed(second));
    EXPECT_TRUE(gone("loadingDialog"));
    PrinterTestPrint::setPictureTasks({});
    EXPECT_TRUE(flow.reports.isEmpty());
}

TEST_F(TestPrintTest, PictureReceiptAndLabelPrintThroughTheInstalledPipeline)
{
    PrinterWiring::install();
    PrinterPrintWiring::install();
    PrinterSink sink;
    ASSERT_TRUE(sink.listenOnFreeLoopback());
    // The printer answers the status request that ends each picture.
    sink.answerStatus(QByteArray(1, '\x00'));
    struct Case {
        DeviceType type;
        QByteArray expected; // the start of the picture's bytes
    };
    const QList<Case> cases = {
        {DeviceType::thermal, QByteArray("\x1b\x40\x1d\x76\x30\x00\x46\x00", 8)}, // 560 dots: 70 bytes a row
        {DeviceType::label, QByteArray()},
    };
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const Case &c = cases.at(i);
        PrinterTestParameter p = form(PrinterConnectType::net, c.type);
        p.deviceIp = sink.address().toString();
        p.contentType = QStringLiteral("2");
        bool printed = false;
        ASSERT_TRUE(run(PrinterTestPrint::testNetPrinter(p), &printed));
        EXPECT_TRUE(printed) << "the job's end is announced before the 10 s wait runs out";
        // The clock is not reset between the cases, so the bound grows with them: one wait for the
        // receipt, two for the label.
        EXPECT_LT(clock.monotonicMs(), PrinterTestPrint::pictureWaitMs * (i + 1));
        ASSERT_TRUE(IdleClock::runPaced(clock, [&] { return sink.closedCount() >= i + 1; }));
        const QByteArray bytes = sink.connectionBytes(int(i));
        if (c.type == DeviceType::label) {
            // The width is in bytes: 40 x 8 = 320 dots, by 240 rows, which is 8 dots per
            // millimetre.
            EXPECT_TRUE(bytes.contains("BITMAP 0,0,40,240,0,")) << "a 40 x 30 label is one 320 x 240 bitmap";
            EXPECT_TRUE(bytes.endsWith(QByteArray("PRINT 1\r\n") + PrinterStatus::tsplRequest()));
        } else {
            EXPECT_TRUE(bytes.startsWith(c.expected)) << bytes.left(8).toHex().toStdString();
            EXPECT_TRUE(bytes.endsWith(QByteArray("\x1b\x42\x03\x02", 4) + PrinterStatus::escPosRequest()));
        }
    }
    EXPECT_TRUE(flow.reports.isEmpty()) << "test prints are not reported";
    EXPECT_TRUE(server.requestsTo(QStringLiteral("shop/busiConfig/v1/updatePrintFlow")).isEmpty());
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(TestPrintTest);
