// A network printer's whole life through the print settings page and the program's wiring:
// added in four steps, listed, edited, test printed on the printer, disabled, deleted; with only
// the merchant server, the printer and the permission answers faked.

#include "print_settings_fixture.h"
#include "printer_dump.h"
#include "printer_sink.h"

#include "module/config_manager/printer_form_notifiers.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/local/local_repository.h"

#include <QQuickItem>
#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

constexpr const char *kNetList = "shop/busiConfig/v1/listPrintDevice";
constexpr const char *kNetAdd = "shop/busiConfig/v1/addPrintDevice";
constexpr const char *kNetUpdate = "shop/busiConfig/v1/updatePrintDevice";
constexpr const char *kNetDelete = "shop/busiConfig/v1/deletePrintDevice";
constexpr const char *kNetStalls = "shop/busiConfig/v1/listStall";

// The fake server works on two lists the class owns, `printers` and `stalls`. Add, update and
// delete requests change `printers`, so the next list request returns the result and a case can
// see its change come back on the page.
class NetworkPrinterFlowTest : public PrintSettingsFlowTest {
protected:
    void SetUp() override
    {
        // The base goes first, because it brings up the `server` that the responder is installed
        // on.
        PrintSettingsFlowTest::SetUp();
        // A small merchant server of printers and stalls.
        server.setResponder([this](const CapturedRequest &r) -> std::optional<FakeReply> {
            // Parsing an empty text would throw, so a request without a body is read as an empty
            // object.
            const Json body = r.body.isEmpty() ? Json::object() : Json::parse(r.bodyText().toStdString());
            // The constants have no leading slash, so paths are matched by their ending and a
            // slash in front makes no difference.
            if (r.path.endsWith(QLatin1String(kNetStalls)))
                return FakeReply::envelope("00", "ok", {{"rows", stalls}});
            if (r.path.endsWith(QLatin1String(kNetList)))
                return FakeReply::envelope("00", "ok", {{"total", printers.size()}, {"rows", printers}});
            if (r.path.endsWith(QLatin1String(kNetAdd))) {
                // The stored record is the sent body plus what a server would assign. The id is
                // fixed, so a case that added two printers would give both "new-1", and an update
                // or delete would hit both.
                Json p = body;
                p["deviceId"] = "new-1";
                p["status"] = "1";
                p["connectStatus"] = "1";
                // The page sends bare ids but reads objects back: ["s-c"] is stored as
                // [{"stallId": "s-c"}].
                Json refs = Json::array();
                for (const auto &id : body["stallList"])
                    refs.push_back({{"stallId", id}});
                p["stallList"] = refs;
                printers.push_back(p);
                return FakeReply::envelope("00", "ok");
            }
            if (r.path.endsWith(QLatin1String(kNetUpdate))) {
                // The refusal is decided before anything is written, so a refused update leaves
                // the stored record as it was.
                if (refuseUpdate)
                    return FakeReply::envelope("99", "refused");
                // A merge by key: sent values replace stored ones and keys that were not sent
                // stay. `stallList` is left out because the request holds bare ids while the
                // stored record holds objects, and copying it would break the shape the list
                // returns.
                for (Json &p : printers)
                    if (p["deviceId"] == body["deviceId"])
                        for (auto it = body.begin(); it != body.end(); ++it)
                            if (it.key() != "stallList")
                                p[it.key()] = it.value();
                return FakeReply::envelope("00", "ok");
            }
            if (r.path.endsWith(QLatin1String(kNetDelete))) {
                // The list is rebuilt without the matching id, so an id that is not there changes
                // nothing and the answer is still "00".
                Json kept = Json::array();
                for (const Json &p : printers)
                    if (p["deviceId"] != body["deviceId"])
                        kept.push_back(p);
                printers = kept;
                return FakeReply::envelope("00", "ok");
            }
            // Other paths get no answer here and are left to the replies set on the server by
            // other means.
            return std::nullopt;
        });
    }
    int step() const
    {
        QQuickItem *steps = harness->find(QStringLiteral("addNetworkPrinterSteps"));
        // -1 stands for a page that is not open, so it cannot be taken for the first step, which
        // is 0.
        return steps ? steps->property("currentIndex").toInt() : -1;
    }
    // Taps the named control inside the step shown.
    void tapIn(const char *stepName, const char *control)
    {
        // The search is limited to one step because steps share control names: `printerPageBack`
        // and `printerEditeCloseBtn` each exist in both the settings step and the stalls step.
        QQuickItem *s = harness->find(QString::fromLatin1(stepName));
        // A failed ASSERT leaves just this helper. The calling case runs on, and it is the check
        // after the call that stops it.
        ASSERT_NE(s, nullptr) << stepName;
        ASSERT_TRUE(harness->click(QmlHarness::findIn(s, QString::fromLatin1(control)))) << control;
        harness->processEvents();
    }
    void typeInto(QQuickItem *field, const QString &text)
    {
        ASSERT_NE(field, nullptr);
        // Key clicks are sent to the window, which passes them to the item with focus, so the
        // field must have focus before the first key.
        field->forceActiveFocus();
        // Each character is reduced to Latin-1, so names typed here must stay within it; a Chinese
        // character would be sent as 0.
        for (const QChar c : text)
            QTest::keyClick(harness->window(), c.toLatin1());
        harness->processEvents();
    }
    void typeIp(const QStringList &parts)
    {
        // `parts` must hold four entries, one for each field. Nothing is cleared first, so the
        // fields are expected to be empty.
        for (int i = 0; i < 4; ++i)
            typeInto(harness->find(QStringLiteral("ipTextField_%1").arg(i)), parts[i]);
    }
    // The stall request of the dialog has been answered (its loading overlay is gone).
    bool stallsArrived()
    {
        // Both conditions count: the stalls must be in the form's state and the overlay must be
        // gone before a case goes on tapping. An empty stall list could never meet the first one,
        // so the server has to offer at least one stall.
        return IdleClock::runPaced(clock, [&] {
            return !PrinterFormProviders::instance().printerStallListProviders.state().isEmpty()
                && !harness->find(QStringLiteral("requestLoading"));
        });
    }
    bool toasted(const char *key)
    {
        // All toasts recorded so far are searched, not just the last. A message already shown
        // earlier in the case would match at once, so a key proves something the first time it is
        // expected.
        return harness->waitFor([&] {
            for (const auto &t : toasts.toasts)
                if (t.message == Messages::text(key))
                    return true;
            return false;
        });
    }

    // While this is set, updates are answered "99". It is read at each request, so a case can
    // switch it in the middle.
    bool refuseUpdate = false;
    // This starts empty. Cases that need a printer fill it before they open the page.
    Json printers = Json::array();
    // The kitchen stall is served before the cashier one on purpose for the check that the cashier
    // comes first, which plain server order would not satisfy. The third stall, of type "2", is
    // the one a receipt printer must not be offered.
    Json stalls = Json::array({{{"stallId", "s-k"}, {"stallName", "热菜档口"}, {"stallType", "1"}},
                               {{"stallId", "s-c"}, {"stallName", "前台"}, {"stallType", "0"},
                                {"areaInfos", {{{"areaName", "大厅"}}}}, {"ticketMaps", {{{"ticketName", "结账单"}}}}},
                               {{"stallId", "s-l"}, {"stallName", "奶茶标签"}, {"stallType", "2"}}});
};

} // namespace

// Each step that takes input is first left with bad or missing input, which must keep the step and
// show its toast, and then with good input.
TEST_F(NetworkPrinterFlowTest, AddingAReceiptPrinterThroughTheFourSteps)
{
    openPage();
    tap("printerAddItem");
    ASSERT_TRUE(shown("addPrinterSelectTypeDialog"));
    tap("printerTypeItem_1");
    ASSERT_TRUE(shown("networkPrinterGuide"));
    ASSERT_TRUE(stallsArrived());
    // The stalls are asked for once, when the dialog opens, and are already there when the last
    // step needs them.
    EXPECT_EQ(requests(kNetStalls), 1);
    EXPECT_EQ(step(), 0);
    tap("networkPrinterGuideNext");
    ASSERT_EQ(step(), 1);
    // An address the printer cannot have keeps the step.
    typeIp({"192", "168", "1", "300"});
    tap("networkPrinterIpNext");
    EXPECT_TRUE(toasted("print_IPAddressIsIllegalToast"));
    EXPECT_EQ(step(), 1);
    QQuickItem *last = harness->find(QStringLiteral("ipTextField_3"));
    // Typing adds to what a field holds, so "50" after the refused "300" would not give 50. The
    // field is emptied first.
    last->setProperty("text", QString());
    typeInto(last, QStringLiteral("50"));
    // The state joins the four fields with dots, so correcting the last one turns the whole
    // address into 192.168.1.50.
    EXPECT_EQ(PrinterFormProviders::instance().netPrinterIpProviders.state(), QStringLiteral("192.168.1.50"));
    tap("networkPrinterIpNext");
    ASSERT_EQ(step(), 2);
    // The address typed on step 1 shows in the settings' address row too.
    EXPECT_EQ(textOf("printerBaseSetIp_3"), QStringLiteral("50"));
    tap("nextPageBtn");
    EXPECT_TRUE(toasted("print_enterThePrinterNameToast"));
    EXPECT_EQ(step(), 2);
    typeInto(harness->find(QStringLiteral("printerBaseSetNameField")), QStringLiteral("Bar"));
    tap("printerPaperChoice_1"); // 80mm
    tap("nextPageBtn");
    ASSERT_EQ(step(), 3);
    // A receipt printer is offered the cashier and kitchen stalls only, cashier first.
    ASSERT_TRUE(shown("printerChoiceStallRow_1"));
    EXPECT_EQ(harness->find(QStringLiteral("printerChoiceStallRow_4")), nullptr);
    // No stall is chosen yet, so finishing must show the toast and send no add request.
    tap("finishBtn");
    EXPECT_TRUE(toasted("print_selectAtLeastOneFileThatNeedsToBeBoundToast"));
    EXPECT_EQ(requests(kNetAdd), 0);
    tap("printerChoiceStallRow_1");
    // The count is taken before finishing, so the wait at the end can tell the reload from the
    // list requests made earlier.
    const int lists = requests(kNetList);
    tap("finishBtn");
    ASSERT_TRUE(gone("addNetworkPrinterPage"));
    const Json sent = lastBody("/shop/busiConfig/v1/addPrintDevice");
    EXPECT_EQ(sent.value("deviceName", std::string()), "Bar");
    EXPECT_EQ(sent.value("connectType", std::string()), "1");
    EXPECT_EQ(sent.value("deviceModel", std::string()), "network");
    EXPECT_EQ(sent.value("deviceIp", std::string()), "192.168.1.50");
    // The paper choice with index 1 is sent as "2".
    EXPECT_EQ(sent.value("paperWidth", std::string()), "2");
    EXPECT_EQ(sent.value("printType", std::string()), "0");
    // The fallback "x" makes a missing key fail: `deviceKey` has to be sent, and sent empty.
    EXPECT_EQ(sent.value("deviceKey", std::string("x")), "");
    // Nobody typed a serial number, so the page has to supply one. Its value is not fixed, hence
    // the check for non-empty alone.
    EXPECT_FALSE(sent.value("deviceSn", std::string()).empty());
    // The chosen row 1 is the cashier stall, although the server listed it second.
    EXPECT_EQ(sent["stallList"], Json::parse(R"(["s-c"])"));
    // The name on the card comes from the record the server stored, so this covers the add, the
    // reload and the drawing together.
    ASSERT_TRUE(IdleClock::runPaced(clock, [&] {
        return requests(kNetList) > lists && textOf("printerCardName_0") == QLatin1String("Bar");
    }));
}

TEST_F(NetworkPrinterFlowTest, EditingTestPrintingDisablingAndDeleting)
{
    // The sink plays the printer. Its loopback address goes into the record's `deviceIp`, so the
    // page connects to it when it prints.
    PrinterSink sink;
    ASSERT_TRUE(sink.listenOnFreeLoopback());
    printers = Json::array({{{"deviceId", "n1"}, {"deviceName", "后厨"}, {"connectType", "1"}, {"status", "1"},
                             {"connectStatus", "1"}, {"printType", "0"}, {"brandType", "1"}, {"paperWidth", "2"},
                             {"deviceModel", "network"}, {"deviceSn", "SN-1"},
                             {"deviceIp", sink.address().toString().toStdString()},
                             {"stallList", {{{"stallId", "s-k"}, {"stallName", "热菜档口"}}}}}});
    openPage();
    ASSERT_TRUE(shown("printerCard_0"));
    tap("printerEditeBtn_0");
    ASSERT_TRUE(shown("addNetworkPrinterBaseSet"));
    ASSERT_TRUE(stallsArrived());
    // Editing opens on the settings, past the guide and the address step, so there is no earlier
    // step to return to and the back button is hidden.
    EXPECT_EQ(step(), 2);
    EXPECT_EQ(textOf("printerBaseSetNameField"), QStringLiteral("后厨"));
    EXPECT_FALSE(harness->findIn(harness->find(QStringLiteral("addNetworkPrinterBaseSet")),
                                 QStringLiteral("printerPageBack"))->isVisible());
    EXPECT_EQ(textOf("changePrinterStatusBtn"), Messages::text("tingYong"));

    // The test ticket goes to the printer itself, not through the server.
    tap("editTestPrinterBtn");
    // The bytes are read after the connection has closed, since before that the ticket could be
    // incomplete.
    ASSERT_TRUE(IdleClock::runPaced(clock, [&] { return sink.closedCount() >= 1; }));
    QString printed;
    // The texts are joined first, so "80mm" is found even if it was printed in several pieces. It
    // matches the record's paper width "2".
    for (const PrinterDump::Item &item : PrinterDump::parseEscPos(sink.connectionBytes(0)))
        printed += item.text;
    EXPECT_TRUE(printed.contains(QStringLiteral("80mm"))) << printed.toStdString();
    ASSERT_TRUE(IdleClock::runPaced(clock, [&] { return harness->find(QStringLiteral("loadingDialog")) == nullptr; }));

    // A refused switch keeps the old status on the page.
    refuseUpdate = true;
    tap("changePrinterStatusBtn");
    ASSERT_TRUE(shown("alertConfirm"));
    tap("alertConfirm");
    ASSERT_TRUE(harness->waitFor([&] { return requests(kNetUpdate) == 1; }));
    ASSERT_TRUE(IdleClock::runPaced(clock, [&] { return harness->find(QStringLiteral("alertConfirm")) == nullptr; }));
    // The check that follows expects no change, so pending events are run first to let a wrong
    // late change show itself.
    ASSERT_TRUE(harness->settleEvents());
    EXPECT_EQ(textOf("changePrinterStatusBtn"), Messages::text("tingYong"));
    EXPECT_EQ(requests("shop/busiConfig/v1/updateCashierToPrint"), 0);

    refuseUpdate = false;
    tap("changePrinterStatusBtn");
    ASSERT_TRUE(shown("alertConfirm"));
    tap("alertConfirm");
    // The button's label follows the status: tingYong at "1", qiYong at "2". The update request
    // carried "2".
    ASSERT_TRUE(IdleClock::runPaced(clock, [&] { return textOf("changePrinterStatusBtn") == Messages::text("qiYong"); }));
    EXPECT_EQ(lastBody("/shop/busiConfig/v1/updatePrintDevice").value("status", std::string()), "2");
    ASSERT_TRUE(IdleClock::runPaced(clock, [&] {
        return textOf("printerCardCornerText_0") == Messages::text("print_deactivated");
    }));

    // Step 3 shows the stored stall chosen; finishing saves the record with its model and serial.
    tap("editNextPageBtn");
    ASSERT_EQ(step(), 3);
    ASSERT_TRUE(shown("printerChoiceStallRow_3"));
    // The record's stall s-k is row 3 and the cashier stall is row 1, so exactly the stored one of
    // these two may be selected.
    EXPECT_TRUE(harness->find(QStringLiteral("printerChoiceStallRow_3"))->property("selected").toBool());
    EXPECT_FALSE(harness->find(QStringLiteral("printerChoiceStallRow_1"))->property("selected").toBool());

    tapIn("addNetworkPrinterChoiceStall", "printerPageBack");
    ASSERT_EQ(step(), 2);
    const int lists = requests(kNetList);
    tap("deleteBtn");
    ASSERT_TRUE(shown("alertConfirm"));
    tap("alertConfirm");
    ASSERT_TRUE(gone("addNetworkPrinterPage"));
    EXPECT_TRUE(toasted("print_successfullyDeletedToast"));
    EXPECT_EQ(lastBody("/shop/busiConfig/v1/deletePrintDevice").value("deviceId", std::string()), "n1");
    ASSERT_TRUE(IdleClock::runPaced(clock, [&] {
        return requests(kNetList) > lists && harness->find(QStringLiteral("printerCard_0")) == nullptr;
    }));
}

// Both languages run through the same records. The add dialog is closed without finishing, so no
// printer is added and `printerCard_0` is the label printer in each round.
TEST_F(NetworkPrinterFlowTest, EachStepInBothLanguages)
{
    printers = Json::array({{{"deviceId", "n1"}, {"deviceName", "后厨"}, {"connectType", "1"}, {"status", "1"},
                             {"printType", "1"}, {"paperWidth", "3"}, {"deviceIp", "192.168.1.60"},
                             {"stallList", {{{"stallId", "s-l"}}}}}});
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        openPage(language, country);
        tap("printerAddItem");
        tap("printerTypeItem_1");
        ASSERT_TRUE(shown("networkPrinterGuide"));
        ASSERT_TRUE(stallsArrived());
        snapshotIn("module/config_manager", "network_step0_guide", language, country);
        tap("networkPrinterGuideNext");
        typeIp({"192", "168", "1", "50"});
        snapshotIn("module/config_manager", "network_step1_address", language, country);
        tap("networkPrinterIpNext");
        typeInto(harness->find(QStringLiteral("printerBaseSetNameField")), QStringLiteral("Bar"));
        snapshotIn("module/config_manager", "network_step2_settings", language, country);
        tap("nextPageBtn");
        tap("printerChoiceStallRow_1");
        snapshotIn("module/config_manager", "network_step3_stalls", language, country);
        // Closing from the last step, with address, name and stall filled in, is what makes the
        // check for an empty form meaningful.
        tapIn("addNetworkPrinterChoiceStall", "printerEditeCloseBtn");
        ASSERT_TRUE(gone("addNetworkPrinterPage"));
        // The close button empties the form.
        EXPECT_TRUE(PrinterFormProviders::instance().netPrinterIpProviders.state().isEmpty());
        // A label printer in edit mode: direction, offsets, no multi-column, the edit bottom bar.
        ASSERT_TRUE(shown("printerCard_0"));
        tap("printerEditeBtn_0");
        ASSERT_TRUE(shown("editeBottom"));
        ASSERT_TRUE(stallsArrived());
        // The multi-column row must exist but be hidden.
        EXPECT_FALSE(harness->find(QStringLiteral("printerMultiColumnRow"))->isVisible());
        EXPECT_NE(harness->find(QStringLiteral("printerOffsetX")), nullptr);
        snapshotIn("module/config_manager", "network_edit_label", language, country);
        tapIn("addNetworkPrinterBaseSet", "printerEditeCloseBtn");
        ASSERT_TRUE(gone("addNetworkPrinterPage"));
        // The page is closed so that the next round opens it anew in its own language.
        closePage();
    }
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(NetworkPrinterFlowTest);
