// A cloud printer through the print settings page and the program's wiring: the name, serial and
// key checks, the model and width rules, the type switch, the duplicate serial, the test request
// to the server and the key never logged; with only the merchant server and the permission
// answers faked.

#include "log_capture.h"
#include "print_settings_fixture.h"

#include "module/config_manager/add_cloud_printer_logic.h"

#include <QQuickItem>
#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

// These paths go to lastBody, which hands back the newest body sent there; the duplicate-serial
// case counts requests to the add path instead.
constexpr const char *kCloudAdd = "/shop/busiConfig/v1/addPrintDevice";
constexpr const char *kCloudUpdate = "/shop/busiConfig/v1/updatePrintDevice";
constexpr const char *kCloudTest = "/shop/busiConfig/v1/printTestTicket";
const QString kCloudSecret = QStringLiteral("K3y-s3cr3t");

class CloudPrinterFlowTest : public PrinterListServerFlowTest {
protected:
    // Looked up again at each call, because a reopened page carries another controller. Null while
    // the page is absent, so call it after openCloudAdd.
    AddCloudPrinterLogic *logic() const
    {
        // The controller made for the page's opening.
        QQuickItem *page = harness->find(QStringLiteral("addCloudPrinterPage"));
        return page ? qobject_cast<AddCloudPrinterLogic *>(page->property("logic").value<QObject *>()) : nullptr;
    }
    // 0 is the printer's settings, 1 the choice of stalls. A missing page gives -1, so a
    // comparison fails instead of crashing.
    int step() const
    {
        QQuickItem *steps = harness->find(QStringLiteral("addCloudPrinterSteps"));
        return steps ? steps->property("currentIndex").toInt() : -1;
    }
    // The inner field has the same object name in the different rows, so the row is found first
    // and the field searched inside it.
    void typeIn(const char *row, const QString &text)
    {
        QQuickItem *field = QmlHarness::findIn(harness->find(QString::fromLatin1(row)), QStringLiteral("printerBaseSetNameField"));
        ASSERT_NE(field, nullptr) << row;
        // Key events go to the window, which passes them to the focused item; without this the
        // letters would land in the field used before.
        field->forceActiveFocus();
        // toLatin1 yields 0 for a character outside Latin-1, so the text must stay within that
        // set.
        for (const QChar c : text)
            QTest::keyClick(harness->window(), c.toLatin1());
        harness->processEvents();
    }
    // Takes a message key and turns the brand's place in the current list into the chip's name:
    // place 2 taps printerBrandChoice_2. The list changes with the printer type, so a brand that
    // is not offered gives -1 and fails here.
    void chooseBrand(const char *key)
    {
        ASSERT_NE(logic(), nullptr);
        const int index = int(logic()->brandNames().indexOf(Messages::text(key)));
        ASSERT_GE(index, 0) << key;
        tap(QStringLiteral("printerBrandChoice_%1").arg(index).toLatin1().constData());
    }
    // A failed ASSERT leaves this helper but not the calling case, so later failures there may
    // merely follow from the first. It waits for the stalls because the second step lists them.
    void openCloudAdd()
    {
        tap("printerAddItem");
        ASSERT_TRUE(shown("addPrinterSelectTypeDialog"));
        tap("printerTypeItem_0");
        ASSERT_TRUE(shown("addCloudPrinterBaseSet"));
        ASSERT_TRUE(stallsArrived());
    }
};

} // namespace

TEST_F(CloudPrinterFlowTest, KeyChecksWidthRuleAndTheKeyNeverLogged)
{
    // Made before the page opens, so the whole life of the form falls within the capture.
    LogCapture log;
    openPage();
    openCloudAdd();
    tap("nextPageBtn");
    EXPECT_TRUE(toasted("print_printerNameAndSNNumberCannotBeEmpty"));
    typeIn("cloudPrinterName", QStringLiteral("Cloud"));
    typeIn("cloudPrinterSn", QStringLiteral("SN-900"));
    EXPECT_FALSE(harness->find(QStringLiteral("cloudPrinterKeyRow"))->isVisible());

    // Trend needs a key: model P8 without one stays.
    chooseBrand("print_daQu");
    tap("printerModelChoice_1");
    EXPECT_EQ(logic()->deviceModel(), QStringLiteral("P8"));
    EXPECT_TRUE(harness->find(QStringLiteral("cloudPrinterKeyRow"))->isVisible());
    tap("nextPageBtn");
    EXPECT_TRUE(toasted("print_printerKeyHint"));
    // The toast alone would not prove that the form stayed where it was.
    EXPECT_EQ(step(), 0);
    // The key field is masked until shown.
    QQuickItem *keyField = QmlHarness::findIn(harness->find(QStringLiteral("cloudPrinterKey")),
                                              QStringLiteral("printerBaseSetNameField"));
    EXPECT_EQ(keyField->property("echoMode").toInt(), 2); // TextInput.Password
    typeIn("cloudPrinterKey", kCloudSecret);
    tap("cloudPrinterKeyShow");
    // 0 is TextInput.Normal. The button changes the mode of the same field, so the pointer taken
    // above still serves.
    EXPECT_EQ(keyField->property("echoMode").toInt(), 0);

    // The test goes to the server with the key; the key is in no log line.
    tap("testPrinterBtn");
    EXPECT_TRUE(toasted("form_requestSuccess"));
    const Json test = lastBody(kCloudTest);
    EXPECT_EQ(test.value("deviceKey", std::string()), kCloudSecret.toStdString());
    EXPECT_EQ(test.value("deviceModel", std::string()), "P8");
    EXPECT_EQ(test.value("connectType", std::string()), "0");

    // qk's RW-105 takes 58 mm only: an 80 mm width falls back.
    chooseBrand("print_ombrixPay");
    // The width is set ahead of the model, so that the model change has an 80 mm choice to
    // replace.
    tap("printerPaperChoice_1");
    EXPECT_EQ(logic()->paperName(), QStringLiteral("80mm"));
    // RW-105 is the fifth model, on the chip row's second page.
    logic()->setDeviceModel(QStringLiteral("RW-105"));
    EXPECT_EQ(logic()->paperNames(), QStringList{QStringLiteral("58mm")});
    // Narrowing the list is not enough: the selected width must move with it, or the form would
    // keep a width it no longer offers.
    EXPECT_EQ(logic()->paperName(), QStringLiteral("58mm"));

    // The key typed under trend is not sent for qk.
    tap("nextPageBtn");
    ASSERT_EQ(step(), 1);
    ASSERT_TRUE(shown("printerChoiceStallRow_1"));
    tap("printerChoiceStallRow_1");
    tap("finishBtn");
    // Once the page has closed the add request has been made, so its body can be read.
    ASSERT_TRUE(gone("addCloudPrinterPage"));
    const Json sent = lastBody(kCloudAdd);
    // The 58 mm that the form fell back to goes out as "0".
    EXPECT_EQ(sent.value("paperWidth", std::string()), "0");
    EXPECT_EQ(sent.value("deviceModel", std::string()), "RW-105");
    EXPECT_EQ(sent.value("brandType", std::string()), "0");
    // The default "x" makes a missing field fail too: deviceKey must be present and empty. With an
    // empty default, an absent field would pass unnoticed.
    EXPECT_EQ(sent.value("deviceKey", std::string("x")), "");
    EXPECT_EQ(sent.value("connectType", std::string()), "0");
    EXPECT_EQ(sent.value("deviceSn", std::string()), "SN-900");
    for (const QString &line : log.lines())
        EXPECT_FALSE(line.contains(kCloudSecret)) << line.toStdString();
}

TEST_F(CloudPrinterFlowTest, TypeSwitchAndADuplicateSerial)
{
    // The serial belongs to a printer with connectType "1", while the form adds a cloud one, so
    // the clash has to be found across kinds.
    printers = Json::array({{{"deviceId", "n1"}, {"deviceName", "网口"}, {"connectType", "1"}, {"status", "1"},
                             {"deviceSn", "SN-USED"}}});
    openPage();
    openCloudAdd();
    typeIn("cloudPrinterName", QStringLiteral("Label"));
    typeIn("cloudPrinterSn", QStringLiteral("SN-USED"));
    chooseBrand("print_fiscalCloud");
    // The brand is tapped before the type, so the switch has a choice to discard: brand, model and
    // width must all become those of the label type.
    tap("printerTypeChoice_1");
    EXPECT_EQ(logic()->brandName(), Messages::text("print_xpYun"));
    EXPECT_EQ(logic()->brandNames(), QStringList{Messages::text("print_xpYun")});
    EXPECT_EQ(logic()->deviceModel(), QStringLiteral("XP-T271U"));
    EXPECT_EQ(logic()->paperName(), QStringLiteral("50*40mm"));
    EXPECT_FALSE(harness->find(QStringLiteral("cloudPrinterKeyRow"))->isVisible());
    tap("nextPageBtn");
    ASSERT_EQ(step(), 1);
    // Only the label stall is offered to a label printer.
    ASSERT_TRUE(shown("printerChoiceStallRow_1"));
    // Read after row 1 is shown, when the list is filled; on an empty list the absence would prove
    // nothing.
    EXPECT_EQ(harness->find(QStringLiteral("printerChoiceStallRow_3")), nullptr);
    tap("printerChoiceStallRow_1");
    tap("finishBtn");
    EXPECT_TRUE(toasted("print_thisPrinterHasBeenAddedPleaseSwitchToAnotherPrinter"));
    // The clash is found from the printers already listed, before an add request is sent.
    EXPECT_EQ(requests("shop/busiConfig/v1/addPrintDevice"), 0);
    // The refusal leaves the page open, so the case closes it itself.
    tap("printerEditeCloseBtn");
    ASSERT_TRUE(gone("addCloudPrinterPage"));
}

TEST_F(CloudPrinterFlowTest, EditingKeepsTheStoredModelAndSendsTheStatusTheServerTook)
{
    // The stored model differs from XP-T271U, which the form picks by itself for a label printer,
    // so falling back to that default would show.
    printers = Json::array({{{"deviceId", "c1"}, {"deviceName", "标签云"}, {"connectType", "0"}, {"status", "1"},
                             {"connectStatus", "1"}, {"printType", "1"}, {"brandType", "4"}, {"paperWidth", "3"},
                             {"deviceModel", "XP-320B"}, {"deviceSn", "SN-L"}, {"stallList", {{{"stallId", "s-l"}}}}}});
    openPage();
    ASSERT_TRUE(shown("printerCard_0"));
    tap("printerEditeBtn_0");
    ASSERT_TRUE(shown("addCloudPrinterBaseSet"));
    ASSERT_TRUE(stallsArrived());
    EXPECT_EQ(logic()->deviceModel(), QStringLiteral("XP-320B"));
    EXPECT_FALSE(harness->findIn(harness->find(QStringLiteral("addCloudPrinterBaseSet")), QStringLiteral("printerPageBack"))
                     ->isVisible());
    tap("changePrinterStatusBtn");
    ASSERT_TRUE(shown("alertConfirm"));
    tap("alertConfirm");
    // The button's text turns once the change is accepted, and the loading layer may outlast it;
    // both waits come before the next tap.
    ASSERT_TRUE(IdleClock::runPaced(clock, [&] { return textOf("changePrinterStatusBtn") == Messages::text("qiYong"); }));
    ASSERT_TRUE(IdleClock::runPaced(clock, [&] { return harness->find(QStringLiteral("requestLoading")) == nullptr; }));
    tap("editNextPageBtn");
    ASSERT_EQ(step(), 1);
    ASSERT_TRUE(shown("finishBtn"));
    // No stall is tapped here: the selection must come from the printer's stored stallList.
    tap("finishBtn");
    ASSERT_TRUE(gone("addCloudPrinterPage"));
    const Json saved = lastBody(kCloudUpdate);
    EXPECT_EQ(saved.value("deviceModel", std::string()), "XP-320B");
    // The printer was loaded with "1"; saving that old value would undo the switch just confirmed.
    EXPECT_EQ(saved.value("status", std::string()), "2");
    EXPECT_EQ(saved.value("paperWidth", std::string()), "3");
    // The list holds stalls as objects with a stallId, while the update sends the bare ids.
    EXPECT_EQ(saved["stallList"], Json::parse(R"(["s-l"])"));
}

TEST_F(CloudPrinterFlowTest, SettingsWithTheKeyRowInBothLanguages)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        openPage(language, country);
        openCloudAdd();
        typeIn("cloudPrinterName", QStringLiteral("Cloud"));
        typeIn("cloudPrinterSn", QStringLiteral("SN-900"));
        chooseBrand("print_fiscalCloud");
        // The show button is not tapped, so the picture holds the masked key.
        typeIn("cloudPrinterKey", kCloudSecret);
        snapshotIn("module/config_manager", "cloud_settings_key", language, country);
        // Page and form are closed in each turn, so the second language starts from a fresh
        // opening.
        tap("printerEditeCloseBtn");
        ASSERT_TRUE(gone("addCloudPrinterPage"));
        closePage();
    }
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(CloudPrinterFlowTest);
