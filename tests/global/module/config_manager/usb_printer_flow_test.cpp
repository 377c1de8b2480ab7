// A USB printer through the print settings page and the program's wiring: the printers of a
// temporary USB tree listed, one added, test printed on the tree's device node, edited, switched
// between the types, disabled and deleted; with only the merchant server, the USB tree and the
// permission answers faked.

#include "fake_usb_printer_tree.h"
#include "print_settings_fixture.h"

#include "module/config_manager/add_usb_printer_logic.h"
#include "pub/printer/printer_wiring.h"
#include "pub/printer/usb/usb_printer_channel.h"
#include "pub/service/cache_service.h"

#include <QQuickItem>
#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

constexpr const char *kUsbList = "shop/busiConfig/v1/listPrintDevice";
constexpr const char *kUsbAdd = "/shop/busiConfig/v1/addPrintDevice";
constexpr const char *kUsbUpdate = "/shop/busiConfig/v1/updatePrintDevice";

class UsbPrinterFlowTest : public PrinterListServerFlowTest {
protected:
    void SetUp() override
    {
        PrinterListServerFlowTest::SetUp();
        // Ids as sysfs holds them, in hexadecimal: 0x519 is 1305, 0x2013 is 8211, 0xfe6 is 4070.
        ASSERT_TRUE(tree.add(0, printer("0519", "0014", "SN-OWN", "1-1.1")));
        ASSERT_TRUE(tree.add(1, printer("0002", "2013", "SN-SCALE", "1-1.2")));
        ASSERT_TRUE(tree.add(2, printer("0fe6", "811e", "SN-A", "1-1.3")));
        ASSERT_TRUE(tree.add(3, printer("0fe6", "811f", "SN-B", "1-1.4")));
        PrinterWiring::usbChannel().setRoots(tree.sysRoot(), tree.devRoot());
    }
    void TearDown() override
    {
        PrinterWiring::usbChannel().setRoots(QStringLiteral("/sys"), QStringLiteral("/dev"));
        PrinterListServerFlowTest::TearDown();
    }
    static FakeUsbPrinterTree::Printer printer(const char *vid, const char *pid, const char *serial, const char *port)
    {
        FakeUsbPrinterTree::Printer p;
        p.idVendor = QString::fromLatin1(vid);
        p.idProduct = QString::fromLatin1(pid);
        p.serial = QString::fromLatin1(serial);
        p.port = QString::fromLatin1(port);
        return p;
    }
    static QString nameOf(const char *serial) { return QStringLiteral("Gprinter GP-80250 ") + QString::fromLatin1(serial); }
    int step() const
    {
        QQuickItem *steps = harness->find(QStringLiteral("addUsbPrinterSteps"));
        return steps ? steps->property("currentIndex").toInt() : -1;
    }
    // False while the card is not there (a guide being rebuilt has none yet).
    bool cardSelected(const char *name)
    {
        QQuickItem *card = harness->find(QString::fromLatin1(name));
        return card && card->property("selected").toBool();
    }
    bool devicesListed(int count)
    {
        return IdleClock::runPaced(clock, [&] {
            QQuickItem *list = harness->find(QStringLiteral("usbDeviceList"));
            return list && list->property("count").toInt() == count;
        });
    }
    void openUsbAdd()
    {
        tap("printerAddItem");
        ASSERT_TRUE(shown("addPrinterSelectTypeDialog"));
        tap("printerTypeItem_2");
        ASSERT_TRUE(shown("usbPrinterGuide"));
        ASSERT_TRUE(stallsArrived());
    }

    FakeUsbPrinterTree tree;
};

} // namespace

TEST_F(UsbPrinterFlowTest, TheRegistersOwnDevicesAreLeftOutAndAnAddedOneIsRefused)
{
    printers = Json::array({{{"deviceId", "u0"}, {"deviceName", "前台USB"}, {"connectType", "2"}, {"status", "1"}, {"bindCashierId", "c-1"},
                             {"windowsPrintId", nameOf("SN-A").toStdString()}, {"stallList", Json::array()}},
                            // A cloud printer without a name is never the same device.
                            {{"deviceId", "c0"}, {"deviceName", "云"}, {"connectType", "0"}, {"status", "1"}}});
    openPage();
    openUsbAdd();
    ASSERT_TRUE(devicesListed(2));
    EXPECT_EQ(harness->find(QStringLiteral("usbPrinterListItem_0"))->property("name").toString(), nameOf("SN-A"));
    EXPECT_EQ(harness->find(QStringLiteral("usbPrinterListItem_1"))->property("name").toString(), nameOf("SN-B"));
    // The first is chosen at once, and the cache holds exactly the two listed.
    EXPECT_TRUE(harness->find(QStringLiteral("usbPrinterListItem_0"))->property("selected").toBool());
    EXPECT_EQ(CacheService::instance().usbPrinterSet().size(), 2);
    EXPECT_EQ(CacheService::instance().usbPrinterSet().at(0).vendorId, QStringLiteral("4070"));

    // The first is in the list already (as a USB printer); the second is not.
    tap("usbPrinterGuideNext");
    EXPECT_TRUE(toasted("print_UsbPrinterHasBeenAdded"));
    EXPECT_EQ(step(), 0);
    // The card is tapped near its right end: the print settings page under the dialog still takes
    // a tap at the card's centre, where its add tile lies (a fault of the dialog stage's layers).
    {
        QQuickItem *card = harness->find(QStringLiteral("usbPrinterListItem_1"));
        ASSERT_NE(card, nullptr);
        const QPointF at = card->mapToScene(QPointF(card->width() - 40, card->height() / 2));
        QTest::mouseClick(harness->window(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
        harness->processEvents();
    }
    ASSERT_TRUE(harness->waitFor([&] { return cardSelected("usbPrinterListItem_1"); }));
    EXPECT_FALSE(cardSelected("usbPrinterListItem_0"));
    tap("usbPrinterGuideNext");
    ASSERT_EQ(step(), 1);
    // Back on the guide, the device chosen earlier stays chosen.
    tap("printerPageBack");
    ASSERT_TRUE(devicesListed(2));
    // The rebuilt guide's cards come with its list's next layout.
    EXPECT_TRUE(harness->waitFor([&] { return cardSelected("usbPrinterListItem_1"); }));
    tap("printerEditeCloseBtn");
    ASSERT_TRUE(gone("addUsbPrinterPage"));
}

TEST_F(UsbPrinterFlowTest, AddedWithAStallAndTestPrintedOnTheDevice)
{
    ASSERT_TRUE(tree.openReader(2));
    openPage();
    openUsbAdd();
    ASSERT_TRUE(devicesListed(2));
    tap("usbPrinterGuideNext");
    ASSERT_EQ(step(), 1);
    tap("nextPageBtn");
    EXPECT_TRUE(toasted("print_enterThePrinterNameToast"));
    EXPECT_EQ(step(), 1);
    typeKeys("printerBaseSetNameField", QStringLiteral("Bar"));
    tap("printerPaperChoice_1"); // 80mm

    // The test ticket goes to the chosen device, by its name, not through the server.
    tap("testPrinterBtn");
    ASSERT_TRUE(tree.waitFor(2, 1));
    ASSERT_TRUE(IdleClock::runPaced(clock, [&] { return harness->find(QStringLiteral("loadingDialog")) == nullptr; }));

    tap("nextPageBtn");
    ASSERT_EQ(step(), 2);
    ASSERT_TRUE(shown("printerChoiceStallRow_1"));
    tap("finishBtn");
    EXPECT_TRUE(toasted("print_selectAtLeastOneFileThatNeedsToBeBoundToast"));
    tap("printerChoiceStallRow_1");
    const int lists = requests(kUsbList);
    tap("finishBtn");
    ASSERT_TRUE(gone("addUsbPrinterPage"));
    const Json sent = lastBody(kUsbAdd);
    EXPECT_EQ(sent.value("connectType", std::string()), "2");
    EXPECT_EQ(sent.value("deviceModel", std::string()), "usb");
    EXPECT_EQ(sent.value("deviceName", std::string()), "Bar");
    EXPECT_EQ(sent.value("windowsPrintId", std::string()), nameOf("SN-A").toStdString());
    EXPECT_EQ(sent.value("vendorId", std::string()), "4070");
    EXPECT_EQ(sent.value("productId", std::string()), "33054");
    EXPECT_EQ(sent.value("deviceSn", std::string()), "SN-A");
    EXPECT_EQ(sent.value("paperWidth", std::string()), "2");
    EXPECT_EQ(sent.value("deviceIp", std::string("x")), "");
    EXPECT_EQ(sent["stallList"], Json::parse(R"(["s-c"])"));
    ASSERT_TRUE(IdleClock::runPaced(clock, [&] {
        return requests(kUsbList) > lists && textOf("printerCardName_0") == QLatin1String("Bar");
    }));
}

TEST_F(UsbPrinterFlowTest, EditingKeepsEachTypesWidthAndStallsThenDisablesAndSaves)
{
    printers = Json::array({{{"deviceId", "u1"}, {"deviceName", "收银USB"}, {"connectType", "2"}, {"status", "1"}, {"bindCashierId", "c-1"},
                             {"connectStatus", "1"}, {"printType", "0"}, {"brandType", "1"}, {"paperWidth", "2"},
                             {"deviceModel", "usb"}, {"deviceSn", "SN-B"}, {"vendorId", "4070"}, {"productId", "33055"},
                             {"windowsPrintId", nameOf("SN-B").toStdString()},
                             {"stallList", {{{"stallId", "s-c"}, {"stallName", "前台"}}}}}});
    openPage();
    ASSERT_TRUE(shown("printerCard_0"));
    tap("printerEditeBtn_0");
    ASSERT_TRUE(shown("usbPrinterBaseSet"));
    ASSERT_TRUE(stallsArrived());
    EXPECT_EQ(step(), 1);
    EXPECT_EQ(textOf("printerBaseSetNameField"), QStringLiteral("收银USB"));
    EXPECT_FALSE(harness->findIn(harness->find(QStringLiteral("usbPrinterBaseSet")), QStringLiteral("printerPageBack"))
                     ->isVisible());
    // The controller made for the page's opening.
    AddUsbPrinterLogic *logic =
        qobject_cast<AddUsbPrinterLogic *>(harness->find(QStringLiteral("addUsbPrinterPage"))->property("logic").value<QObject *>());
    ASSERT_NE(logic, nullptr);
    // A brand outside the five offered still shows by its name and keeps its code.
    EXPECT_EQ(logic->brandName(), Messages::text("print_fiscalCloud"));

    // An 80 mm receipt printer switched to label starts at the label default; back keeps 80 mm.
    EXPECT_EQ(logic->paperName(), QStringLiteral("80mm"));
    tap("printerTypeChoice_1");
    EXPECT_EQ(logic->paperName(), QStringLiteral("40*30mm"));
    EXPECT_TRUE(shown("printerOffsetX"));
    tap("editNextPageBtn");
    ASSERT_EQ(step(), 2);
    ASSERT_TRUE(shown("printerChoiceStallRow_1"));
    tap("printerChoiceStallRow_1"); // the label stall
    tap("printerPageBack");
    ASSERT_EQ(step(), 1);
    tap("printerTypeChoice_0");
    EXPECT_EQ(logic->paperName(), QStringLiteral("80mm"));
    EXPECT_EQ(logic->form().receiptStallIds, QStringList{QStringLiteral("s-c")});
    EXPECT_EQ(logic->form().labelStallIds, QStringList{QStringLiteral("s-l")});

    // The status shows as changed only once the server took it.
    tap("changePrinterStatusBtn");
    ASSERT_TRUE(shown("alertConfirm"));
    tap("alertConfirm");
    ASSERT_TRUE(IdleClock::runPaced(clock, [&] { return textOf("changePrinterStatusBtn") == Messages::text("qiYong"); }));
    EXPECT_EQ(lastBody(kUsbUpdate).value("status", std::string()), "2");
    ASSERT_TRUE(IdleClock::runPaced(clock, [&] { return harness->find(QStringLiteral("requestLoading")) == nullptr; }));

    // Saving sends the device as loaded, the receipt type's width and stalls.
    tap("editNextPageBtn");
    ASSERT_EQ(step(), 2);
    ASSERT_TRUE(shown("finishBtn"));
    tap("finishBtn");
    ASSERT_TRUE(gone("addUsbPrinterPage"));
    EXPECT_TRUE(toasted("print_successfullySavedToast"));
    const Json saved = lastBody(kUsbUpdate);
    EXPECT_EQ(saved.value("connectType", std::string()), "2");
    EXPECT_EQ(saved.value("brandType", std::string()), "1");
    EXPECT_EQ(saved.value("paperWidth", std::string()), "2");
    EXPECT_EQ(saved.value("printType", std::string()), "0");
    EXPECT_EQ(saved.value("windowsPrintId", std::string()), nameOf("SN-B").toStdString());
    EXPECT_EQ(saved.value("deviceModel", std::string()), "usb");
    EXPECT_TRUE(saved["deviceKey"].is_null());
    EXPECT_EQ(saved["stallList"], Json::parse(R"(["s-c"])"));

    ASSERT_TRUE(harness->find(QStringLiteral("printerCard_0")));
}

TEST_F(UsbPrinterFlowTest, DeletedAfterItsConfirmation)
{
    printers = Json::array({{{"deviceId", "u1"}, {"deviceName", "收银USB"}, {"connectType", "2"}, {"status", "1"},
                             {"bindCashierId", "c-1"}, {"windowsPrintId", nameOf("SN-B").toStdString()}}});
    openPage();
    ASSERT_TRUE(shown("printerCard_0"));
    tap("printerEditeBtn_0");
    ASSERT_TRUE(shown("usbPrinterBaseSet"));
    ASSERT_TRUE(stallsArrived());
    tap("deleteBtn");
    ASSERT_TRUE(shown("alertConfirm"));
    tap("alertConfirm");
    ASSERT_TRUE(gone("addUsbPrinterPage"));
    EXPECT_TRUE(toasted("print_successfullyDeletedToast"));
    EXPECT_EQ(lastBody("/shop/busiConfig/v1/deletePrintDevice").value("deviceId", std::string()), "u1");
    ASSERT_TRUE(IdleClock::runPaced(clock, [&] { return harness->find(QStringLiteral("printerCard_0")) == nullptr; }));
    EXPECT_TRUE(gate.asked.contains(StaffPermissionType::printerDelete));
}

TEST_F(UsbPrinterFlowTest, EachStepInBothLanguages)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        openPage(language, country);
        openUsbAdd();
        ASSERT_TRUE(devicesListed(2));
        ASSERT_TRUE(stallsArrived());
        snapshotIn("module/config_manager", "usb_step0_guide", language, country);
        tap("usbPrinterGuideNext");
        typeKeys("printerBaseSetNameField", QStringLiteral("Bar"));
        tap("printerTypeChoice_1");
        snapshotIn("module/config_manager", "usb_step1_settings_label", language, country);
        tap("nextPageBtn");
        ASSERT_TRUE(shown("printerChoiceStallRow_1"));
        tap("printerChoiceStallRow_1");
        snapshotIn("module/config_manager", "usb_step2_stalls", language, country);
        tap("printerEditeCloseBtn");
        ASSERT_TRUE(gone("addUsbPrinterPage"));
        closePage();
    }
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(UsbPrinterFlowTest);
