// A Bluetooth printer through the print settings page and the program's wiring: the scan lists
// paired and found printers once each, a choice fills the name, an address already listed is
// refused, and the printer is added, edited and test printed; with only the merchant server, the
// Bluetooth port and the permission answers faked.

#include "fake_bluetooth_scan_port.h"
#include "print_settings_fixture.h"

#include "module/config_manager/add_bluetooth_printer_logic.h"
#include "pub/printer/blu/blu_printer_manager.h"

#include <QQuickItem>
#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

// Requests are looked up under these two paths: adding a printer must reach the first and saving
// an edited one the second, so a test that reads the right path also proves which of the two calls
// was made.
constexpr const char *kBluAdd = "/shop/busiConfig/v1/addPrintDevice";
constexpr const char *kBluUpdate = "/shop/busiConfig/v1/updatePrintDevice";

class BluetoothPrinterFlowTest : public PrinterListServerFlowTest {
protected:
    void SetUp() override
    {
        PrinterListServerFlowTest::SetUp();
        // These five answers make two rows. BT-A comes from the paired list, and its second
        // sighting, with the same address in lower case, adds nothing. The blank name is dropped,
        // and BT-B counts once although its address arrives in both cases. That is why the tests
        // wait for scanned(2).
        port.paired = {{QStringLiteral("BT-A"), QStringLiteral("AA:BB:CC:00:11:22")}};
        port.discovered = {{QStringLiteral("BT-B"), QStringLiteral("AA:BB:CC:00:11:33")},
                           {QStringLiteral("  "), QStringLiteral("AA:BB:CC:00:11:44")},
                           {QStringLiteral("BT-B"), QStringLiteral("aa:bb:cc:00:11:33")},
                           {QStringLiteral("BT-A again"), QStringLiteral("aa:bb:cc:00:11:22")}};
        BluetoothPrinterPort::install(&port);
    }
    void TearDown() override
    {
        // A scan still held by a failed test is ended first. The port is a member of this fixture
        // and is installed by address, so it stays installed while the base class tears down and
        // is taken out last.
        port.endScan();
        PrinterListServerFlowTest::TearDown();
        BluetoothPrinterPort::install(nullptr);
    }
    // Gives -1 when the steps are not in the scene, so a closed editor is never mistaken for step
    // 0. The tests meet 0 as the scan, 1 as the settings and 2 as the stalls.
    int step() const
    {
        QQuickItem *steps = harness->find(QStringLiteral("addBluetoothPrinterSteps"));
        return steps ? steps->property("currentIndex").toInt() : -1;
    }
    // True once the scanning sign exists but is hidden, no request is loading, and exactly the
    // expected rows are there. For a count of 2 that means row 1 is found and row 2 is not; for 0
    // only the absence of row 0 is asked.
    bool scanned(int count)
    {
        return IdleClock::runPaced(clock, [&] {
            QQuickItem *scanning = harness->find(QStringLiteral("bluetoothScanning"));
            const bool last = count == 0 || harness->find(QStringLiteral("bluetoothDeviceItem_%1").arg(count - 1));
            return scanning && !scanning->isVisible() && last
                && !harness->find(QStringLiteral("bluetoothDeviceItem_%1").arg(count))
                && !harness->find(QStringLiteral("requestLoading"));
        });
    }
    void openBluetoothAdd()
    {
        tap("printerAddItem");
        ASSERT_TRUE(shown("addPrinterSelectTypeDialog"));
        // The type chosen here is the one that is later sent and stored as connectType "4".
        tap("printerTypeItem_4");
        ASSERT_TRUE(shown("bluetoothPrinterScanPage"));
    }

    FakeBluetoothScanPort port;
};

} // namespace

// Of the seven devices two stay. AA:00 keeps its paired name P although it is found again as P2 in
// lower case; AA:01 and AA:02 go for an empty and a whitespace name, the second AA:03 as a repeat,
// and R for want of an address.
TEST(BluPrinterService, PairedThenFoundOnceAnAddressBlankNamesLeftOut)
{
    const QList<BluetoothDevice> merged = BluPrinterService::mergeDevices(
        {{QStringLiteral("P"), QStringLiteral("AA:00")}, {QString(), QStringLiteral("AA:01")}},
        {{QStringLiteral("P2"), QStringLiteral("aa:00")}, {QStringLiteral(" \t"), QStringLiteral("AA:02")},
         {QStringLiteral("Q"), QStringLiteral("AA:03")}, {QStringLiteral("Q"), QStringLiteral("AA:03")},
         {QStringLiteral("R"), QString()}});
    EXPECT_EQ(merged, (QList<BluetoothDevice>{{QStringLiteral("P"), QStringLiteral("AA:00")},
                                              {QStringLiteral("Q"), QStringLiteral("AA:03")}}));
}

TEST(BluListEntity, JsonKeysInOrder)
{
    const BluListEntity e = BluListEntity::fromBluetoothInfo({QStringLiteral("BT"), QStringLiteral("AA:BB")});
    // Comparing the dumped text instead of parsed values makes the order of the keys count, and
    // shows that a device taken from a scan starts unselected.
    EXPECT_EQ(e.toJson().dump(), R"({"name":"BT","macAddress":"AA:BB","isSelect":false})");
}

TEST_F(BluetoothPrinterFlowTest, ScanChooseAndAddWithAStall)
{
    // A listed Bluetooth printer of another address, and a network printer with the same address
    // in its serial, count as nothing.
    printers = Json::array({{{"deviceId", "n1"}, {"deviceName", "网口"}, {"connectType", "1"}, {"status", "1"},
                             {"deviceSn", "aa:bb:cc:00:11:22"}}});
    // Set before the page opens, because opening the Bluetooth page starts the scan by itself; set
    // later, the scan could end before the scanning sign is checked.
    port.holdScan = true;
    openPage();
    openBluetoothAdd();
    ASSERT_TRUE(shown("bluetoothScanning"));
    EXPECT_TRUE(harness->find(QStringLiteral("bluetoothScanning"))->isVisible());
    // The scan must have reached the port before it is released on the next line.
    ASSERT_TRUE(harness->waitFor([&] { return port.scanHeld(); }));
    port.endScan();
    ASSERT_TRUE(scanned(2));
    EXPECT_EQ(port.scans, 1);
    ASSERT_TRUE(shown("bluetoothDeviceItem_1"));
    EXPECT_EQ(harness->find(QStringLiteral("bluetoothDeviceItem_2")), nullptr);

    // Going on without a choice only raises the toast and stays on step 0; the same button moves
    // on once a row is chosen.
    tap("bluetoothScanNext");
    EXPECT_TRUE(toasted("print_selectABluetoothPrinterDeviceToast"));
    EXPECT_EQ(step(), 0);
    tap("bluetoothDeviceItem_0");
    tap("bluetoothScanNext");
    ASSERT_EQ(step(), 1);
    // The choice fills the name and shows the address.
    EXPECT_EQ(textOf("printerBaseSetNameField"), QStringLiteral("BT-A"));
    EXPECT_EQ(textOf("bluetoothMacAddress"), QStringLiteral("AA:BB:CC:00:11:22"));
    EXPECT_EQ(harness->find(QStringLiteral("printerContentChoice_0"))->isVisible(), false);
    tap("nextPageBtn");
    ASSERT_EQ(step(), 2);
    ASSERT_TRUE(shown("printerChoiceStallRow_1"));
    tap("printerChoiceStallRow_1");
    tap("finishBtn");
    ASSERT_TRUE(gone("addBluetoothPrinterPage"));
    const Json sent = lastBody(kBluAdd);
    EXPECT_EQ(sent.value("connectType", std::string()), "4");
    EXPECT_EQ(sent.value("deviceModel", std::string()), "blue");
    EXPECT_EQ(sent.value("deviceSn", std::string()), "AA:BB:CC:00:11:22");
    EXPECT_EQ(sent.value("deviceName", std::string()), "BT-A");
    // The fallback is "x", not an empty string, so this passes only when the key is really sent
    // and empty. The other checks fall back to an empty string, which fails them when their key is
    // missing.
    EXPECT_EQ(sent.value("deviceKey", std::string("x")), "");
    EXPECT_EQ(sent.value("contentType", std::string()), "1");
    ASSERT_TRUE(shown("printerCard_0"));
}

TEST_F(BluetoothPrinterFlowTest, AnAddressAlreadyListedIsRefusedButThePrinterItselfIsNot)
{
    // The stored address is in lower case while the scan reports it in upper case, so the refusal
    // below also shows that addresses are compared without regard to case.
    printers = Json::array({{{"deviceId", "b1"}, {"deviceName", "吧台蓝牙"}, {"connectType", "4"}, {"status", "1"}, {"bindCashierId", "c-1"},
                             {"connectStatus", "1"}, {"printType", "0"}, {"paperWidth", "0"}, {"deviceModel", "blue"},
                             {"deviceSn", "aa:bb:cc:00:11:22"}, {"stallList", {{{"stallId", "s-k"}}}}}});
    openPage();
    openBluetoothAdd();
    ASSERT_TRUE(scanned(2));
    tap("bluetoothDeviceItem_0");
    tap("bluetoothScanNext");
    EXPECT_TRUE(toasted("print_thisPrinterHasBeenAddedPleaseSwitchToAnotherPrinter"));
    EXPECT_EQ(step(), 0);
    tap("printerEditeCloseBtn");
    ASSERT_TRUE(gone("addBluetoothPrinterPage"));

    // Edited, the printer is not its own duplicate: test printed on its address, then saved.
    tap("printerEditeBtn_0");
    ASSERT_TRUE(shown("addBluetoothPrinterBaseSet"));
    // Editing opens on the settings step, past the scan, since the printer already has its
    // address.
    EXPECT_EQ(step(), 1);
    EXPECT_EQ(textOf("bluetoothMacAddress"), QStringLiteral("aa:bb:cc:00:11:22"));
    tap("editTestPrinterBtn");
    // The test print has to finish and take its loading dialog away before the next button is
    // tapped.
    ASSERT_TRUE(IdleClock::runPaced(clock, [&] { return harness->find(QStringLiteral("loadingDialog")) == nullptr; }));
    tap("editNextPageBtn");
    ASSERT_EQ(step(), 2);
    ASSERT_TRUE(shown("finishBtn"));
    tap("finishBtn");
    ASSERT_TRUE(gone("addBluetoothPrinterPage"));
    const Json saved = lastBody(kBluUpdate);
    // The address goes back as it was stored, in lower case. The key is null here, where adding a
    // printer sends an empty string, and the stalls are listed as objects but sent as bare ids.
    EXPECT_EQ(saved.value("deviceSn", std::string()), "aa:bb:cc:00:11:22");
    EXPECT_TRUE(saved["deviceKey"].is_null());
    EXPECT_EQ(saved.value("connectType", std::string()), "4");
    EXPECT_EQ(saved["stallList"], Json::parse(R"(["s-k"])"));
}

TEST_F(BluetoothPrinterFlowTest, AnEmptyScanOffersARescan)
{
    port.paired.clear();
    port.discovered.clear();
    openPage();
    openBluetoothAdd();
    ASSERT_TRUE(scanned(0));
    ASSERT_TRUE(shown("noBluetoothDevice"));
    EXPECT_TRUE(harness->find(QStringLiteral("noBluetoothDevice"))->isVisible());
    EXPECT_EQ(textOf("bluetoothRescanInList"), Messages::text("print_rescan"));
    // The port's answer is changed only after the empty list has been seen, so the row that
    // appears can come from the second scan alone.
    port.discovered = {{QStringLiteral("BT-C"), QStringLiteral("AA:BB:CC:00:11:55")}};
    tap("bluetoothRescanInList");
    ASSERT_TRUE(scanned(1));
    // One scan came from opening the page and one from the rescan button.
    EXPECT_EQ(port.scans, 2);
    ASSERT_TRUE(shown("bluetoothDeviceItem_0"));
}

// One opening a language: each test has its own port and controller.
class BluetoothPrinterPicturesTest : public BluetoothPrinterFlowTest,
                                     public ::testing::WithParamInterface<std::pair<const char *, const char *>> {};

TEST_P(BluetoothPrinterPicturesTest, ScanningFoundAndSettings)
{
    const auto [language, country] = GetParam();
    port.holdScan = true;
    openPage(language, country);
    openBluetoothAdd();
    ASSERT_TRUE(harness->waitFor([&] { return port.scanHeld(); }));
    ASSERT_TRUE(stallsArrived());
    snapshotIn("module/config_manager", "bluetooth_step0_scanning", language, country);
    // The hold is lifted before the waiting scan is ended, so a later scan would not be held
    // again.
    port.holdScan = false;
    port.endScan();
    ASSERT_TRUE(scanned(2));
    // Row 1 is BT-B, the printer found by the scan; the paired BT-A is row 0.
    tap("bluetoothDeviceItem_1");
    snapshotIn("module/config_manager", "bluetooth_step0_found", language, country);
    tap("bluetoothScanNext");
    tap("printerTypeChoice_1");
    snapshotIn("module/config_manager", "bluetooth_step1_settings_label", language, country);
    tap("printerEditeCloseBtn");
    ASSERT_TRUE(gone("addBluetoothPrinterPage"));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, BluetoothPrinterPicturesTest,
                         ::testing::Values(std::pair{"zh", "CN"}, std::pair{"en", "US"}));

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(BluetoothPrinterFlowTest);
