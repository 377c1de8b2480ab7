// The print settings page through the program's wiring, as a shop manager uses it: the printers
// tab's cards, switching a printer off, a test print reaching the printer, the tab gate; with only
// the merchant server, the printer and the permission answers faked.

#include "print_settings_fixture.h"
#include "printer_dump.h"
#include "printer_sink.h"
#include "text_fit.h"

#include "module/config_manager/config_manager_wiring.h"
#include "module/config_manager/print_manager_logic.h"
#include "module/config_manager/printer_form_notifiers.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/local/local_repository.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/res/theme.h"
#include "pub/widget/navigation/routers.h"

#include <QQuickItem>
#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

// Written without a leading slash because the responder matches them against the end of the
// request's path.
constexpr const char *kList = "shop/busiConfig/v1/listPrintDevice";
constexpr const char *kUpdate = "shop/busiConfig/v1/updatePrintDevice";
constexpr const char *kTestTicket = "shop/busiConfig/v1/printTestTicket";

// The printers array plays the server's stored state: a case fills it before opening the page,
// list requests read it and update requests change it. What a card shows after a change has
// therefore gone through a save and a reload.
class ConfigManagerFlowTest : public PrintSettingsFlowTest {
protected:
    void SetUp() override
    {
        // The base sets up first, so nothing it does to the server can replace the responder
        // below.
        PrintSettingsFlowTest::SetUp();
        // The server's printers: the list answers what it holds, an update changes the status.
        server.setResponder([this](const CapturedRequest &r) -> std::optional<FakeReply> {
            // The rows are read when the request comes in, not when the responder is set, so
            // printers assigned later by a case are served.
            if (r.path.endsWith(QLatin1String(kList)))
                return FakeReply::envelope("00", "ok", {{"total", printers.size()}, {"rows", printers}});
            if (r.path.endsWith(QLatin1String(kUpdate))) {
                const Json body = Json::parse(r.bodyText().toStdString());
                // Only the status is taken over, for the printer with the same deviceId: n1 at "1"
                // with a body of "2" is listed as "2" next time. An unknown id changes nothing and
                // is still answered with "00".
                for (Json &p : printers)
                    if (p.value("deviceId", std::string()) == body.value("deviceId", std::string()))
                        p["status"] = body["status"];
                return FakeReply::envelope("00", "ok");
            }
            // Requests to other paths get no answer from this responder.
            return std::nullopt;
        });
    }
    // -1 when the tab view is missing, which no expected tab equals.
    int currentTab() const
    {
        QQuickItem *view = harness->find(QStringLiteral("configManagerTabView"));
        return view ? view->property("currentIndex").toInt() : -1;
    }
    int listRequests() const { return requests(kList); }

    // Builds one row of the list from common defaults. Fields in more are written last and so win:
    // {"printType", "1"} turns the default "0" into a label printer.
    static Json printer(const char *id, const char *name, const char *kind, const char *status, Json more = Json::object())
    {
        Json p = {{"deviceId", id}, {"deviceName", name}, {"connectType", kind}, {"status", status},
                  {"connectStatus", "1"}, {"printType", "0"}, {"brandType", "9"}, {"paperWidth", "2"}};
        for (auto it = more.begin(); it != more.end(); ++it)
            p[it.key()] = it.value();
        return p;
    }

    // Empty at the start of a case, which is the shop without printers unless the case fills it.
    Json printers = Json::array();
};

} // namespace

TEST_F(ConfigManagerFlowTest, PrinterGridInBothLanguages)
{
    // The rows differ in what a card has to show: stall lists of several kinds, a switched-off
    // printer, a cloud printer with connectStatus "0", a printer without a name and a label
    // printer.
    printers = Json::array({printer("n1", "前台小票机", "1", "1", {{"deviceIp", "192.168.1.50"},
                                                                  {"cashierStallList", {"前台", "吧台"}}}),
                            printer("n2", "后厨打印机", "1", "2", {{"deviceIp", "192.168.1.51"},
                                                                  {"kitchenStallList", {"热菜", "凉菜", "面点"}}}),
                            printer("c1", "云打印机", "0", "1", {{"brandType", "4"}, {"connectStatus", "0"}}),
                            printer("b1", "", "3", "1", {{"paperWidth", "0"}, {"bindCashierId", "c-1"}}),
                            printer("l1", "标签机", "1", "1", {{"printType", "1"}, {"paperWidth", "3"},
                                                             {"labelStallList", {"奶茶"}}, {"deviceIp", "192.168.1.52"}})});
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        openPage(language, country);
        // Card numbers follow the array from 0: 4 is the label printer l1, 3 the nameless b1 and 1
        // the switched-off n2.
        ASSERT_TRUE(shown("printerCard_4"));
        EXPECT_EQ(textOf("printerCardName_3"), Messages::text("hc_future_not__text"));
        EXPECT_EQ(textOf("printerCardCornerText_1"), Messages::text("print_deactivated"));
        // The main-cashier switch heads the printers tab.
        ASSERT_TRUE(shown("printManagerBindStrip"));
        EXPECT_EQ(textOf("bindPrintLabel"), Messages::text("useThisPrint"));
        snapshotIn("module/config_manager", "printer_grid", language, country);
        closePage();
    }
}

// The printer cards in every interface language as the page opens in it: each card's status, edit
// and test actions are read whole ("Désacti…" was cut), none run together or past the card.
// German and French are kept as reference pictures.
TEST_F(ConfigManagerFlowTest, thePrinterCardsFitTheirActionsInEveryLanguage)
{
    // Statuses "1" and "2" give the status button both of its texts, and the cloud printer adds a
    // card with another connection state.
    printers = Json::array({printer("n1", "前台小票机", "1", "1", {{"deviceIp", "192.168.1.50"}}),
                            printer("n2", "后厨打印机", "1", "2", {{"deviceIp", "192.168.1.51"}}),
                            printer("c1", "云打印机", "0", "1", {{"brandType", "4"}, {"connectStatus", "0"}})});
    // One check collects the findings of all languages and is reported after the loop, so a text
    // that is too long in one language does not hide those in the next.
    TextFitCheck check;
    for (const Messages::Language &language : Messages::languages()) {
        SCOPED_TRACE(language.table.toStdString());
        openPage(language.languageCode.toLatin1().constData(), language.countryCode.toLatin1().constData());
        ASSERT_TRUE(shown("printerCard_2"));
        // Texts are measured after the scene has settled; before that, positions and sizes could
        // still change.
        ASSERT_TRUE(harness->settleScene());
        check.look(QStringLiteral("PrintManager"), language.table, harness->window()->contentItem(), Theme::smallestTextSize());
        if (language.table == QStringLiteral("de_DE") || language.table == QStringLiteral("fr_FR")) {
            snapshotIn("module/config_manager", "printer_cards", language.languageCode.toLatin1().constData(),
                       language.countryCode.toLatin1().constData());
        }
        closePage();
    }
    // The loop leaves its last language set in a shared controller, and later cases may run in the
    // same process, so Chinese is put back.
    MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
    if (const std::string found = check.findings(); !found.empty())
        ADD_FAILURE() << "texts that do not fit:\n" << found;
}

// A plain refusal of the server (a code of its own, not "00") shows the server's face with the
// server's message, not a parse error that sends the cashier to the developers.
TEST_F(ConfigManagerFlowTest, ARefusedPrinterListShowsTheServersMessage)
{
    // Takes the place of the fixture's responder for this case, so the printers array is not
    // consulted.
    server.setResponder([](const CapturedRequest &r) -> std::optional<FakeReply> {
        if (r.path.endsWith(QLatin1String(kList)))
            return FakeReply::envelope("99", "打印服务维护中，请稍后再试");
        return std::nullopt;
    });
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        load(language, country);
        // The route is pushed before the page source is set, so the page is built with its route
        // already current.
        AppNavigator::instance().push(QStringLiteral("/configManager"));
        harness->rootObject()->setProperty(
            "pageSource", QUrl(QStringLiteral("qrc:/Cashier/ConfigManager/module/config_manager/ConfigManager.qml")));
        ASSERT_TRUE(shown("configManager"));
        // Waits for the error to be visible and the loading layer to be gone, so that the picture
        // does not catch the layer on top.
        ASSERT_TRUE(IdleClock::runPaced(clock, [&] {
            QQuickItem *error = harness->find(QStringLiteral("netStateError"));
            return error && error->isVisible() && !harness->find(QStringLiteral("requestLoading"));
        }));
        QQuickItem *error = harness->find(QStringLiteral("netStateError"));
        EXPECT_EQ(QmlHarness::findIn(error, QStringLiteral("errorHeading"))->property("text").toString(),
                  Messages::text("theServerHasAnError"));
        // The heading follows the interface language, but the hint is the server's text unchanged:
        // in English the Chinese message stands below an English heading.
        EXPECT_EQ(QmlHarness::findIn(error, QStringLiteral("errorHint"))->property("text").toString(),
                  QStringLiteral("打印服务维护中，请稍后再试"));
        snapshotIn("module/config_manager", "printer_list_refused", language, country);
        // Read in each turn, so that a warning is reported under the language that caused it.
        EXPECT_TRUE(harness->takeWarnings().isEmpty());
        closePage();
    }
}

TEST_F(ConfigManagerFlowTest, AShopWithoutPrintersShowsTheAddTileAlone)
{
    openPage();
    EXPECT_EQ(harness->find(QStringLiteral("printerCard_0")), nullptr);
    EXPECT_NE(harness->find(QStringLiteral("printerAddItem")), nullptr);
    // The page asked for the tab it opened on, and nothing else.
    EXPECT_EQ(gate.asked, QList<StaffPermissionType>{StaffPermissionType::printerQuery});
}

TEST_F(ConfigManagerFlowTest, DisablingAPrinterAsksConfirmsSavesAndReloads)
{
    printers = Json::array({printer("n1", "前台小票机", "1", "1", {{"deviceIp", "192.168.1.50"}})});
    openPage();
    ASSERT_TRUE(shown("printerCard_0"));
    // The button names what a tap will do and the corner what the printer is now, so the button's
    // text is the opposite of the state: "tingYong" at status "1", "qiYong" at "2".
    EXPECT_EQ(textOf("printerChangeStatusBtn_0"), Messages::text("tingYong"));
    // Opening the page has already asked for the list, so the reload is recognised by a rise above
    // this count.
    const int before = listRequests();
    tap("printerChangeStatusBtn_0");
    ASSERT_TRUE(shown("alertConfirm"));
    // The gate has been asked by the time the confirmation shows, before anything is sent.
    EXPECT_EQ(gate.asked.last(), StaffPermissionType::printerOnoff);
    tap("alertConfirm");
    // The reload follows the save, so once the list is asked for again the update's body is there
    // to read.
    ASSERT_TRUE(IdleClock::runPaced(clock, [&] { return listRequests() > before; }));
    EXPECT_EQ(lastBody("/shop/busiConfig/v1/updatePrintDevice").value("status", std::string()), "2");
    // A counted request is not yet a drawn answer, hence a second wait. The corner changes because
    // the responder stored "2" and the new list carried it back.
    ASSERT_TRUE(IdleClock::runPaced(clock, [&] {
        return textOf("printerCardCornerText_0") == Messages::text("print_deactivated");
    }));
    EXPECT_EQ(textOf("printerChangeStatusBtn_0"), Messages::text("qiYong"));
    EXPECT_TRUE(gone("alertConfirm"));
}

TEST_F(ConfigManagerFlowTest, TestPrintReachesThePrinterWithoutAServerRequest)
{
    PrinterSink sink;
    // The sink must be listening before the printer row is made, since its address becomes the
    // row's deviceIp.
    ASSERT_TRUE(sink.listenOnFreeLoopback());
    // A disabled printer can be test printed too.
    printers = Json::array({printer("n1", "前台小票机", "1", "2", {{"deviceIp", sink.address().toString().toStdString()}})});
    openPage();
    ASSERT_TRUE(shown("printerCard_0"));
    tap("printerTestBtn_0");
    // Waits for a closed connection, not an opened one, because the bytes are complete only when
    // the sender has finished.
    ASSERT_TRUE(IdleClock::runPaced(clock, [&] { return sink.closedCount() >= 1; }));
    QString text;
    // The printed text comes as separate items; they are joined so that the search does not depend
    // on where one ends.
    for (const PrinterDump::Item &item : PrinterDump::parseEscPos(sink.connectionBytes(0)))
        text += item.text;
    // printer() sets paperWidth "2", and the test ticket names that width as 80mm.
    EXPECT_TRUE(text.contains(QStringLiteral("80mm"))) << text.toStdString();
    EXPECT_EQ(gate.asked.last(), StaffPermissionType::printerPintTest);
    // A network printer is reached directly at its address; the server's test ticket path is the
    // one used for cloud printers.
    EXPECT_TRUE(server.requestsTo(QString::fromLatin1(kTestTicket)).isEmpty());
}

TEST_F(ConfigManagerFlowTest, BuiltInPrintersAnswerEveryButtonWithTheTip)
{
    // connectType "3" is what makes this printer a built-in one.
    printers = Json::array({printer("b1", "内置", "3", "1", {{"bindCashierId", "c-1"}})});
    openPage();
    ASSERT_TRUE(shown("printerCard_0"));
    for (const char *button : {"printerChangeStatusBtn_0", "printerEditeBtn_0", "printerTestBtn_0"}) {
        // Cleared for each button, or the toast of the button before would satisfy the wait at
        // once.
        toasts.toasts.clear();
        tap(button);
        // Waits for whatever toast comes first and compares it afterwards, so a wrong message is
        // reported as such and not as a timeout.
        ASSERT_TRUE(harness->waitFor([&] { return !toasts.toasts.empty(); })) << button;
        EXPECT_EQ(toasts.toasts.back().message, Messages::text("builtInPrinterEditTips")) << button;
    }
    // The tip must stand in for the action: the status button in particular may not send an
    // update.
    EXPECT_TRUE(server.requestsTo(QString::fromLatin1(kUpdate)).isEmpty());
}

TEST_F(ConfigManagerFlowTest, ATabOpensOnlyWhenTheGateGrantsIt)
{
    openPage();
    ASSERT_EQ(currentTab(), 0);
    gate.grant = false;
    tap("configManagerTab_1");
    // A refused tab gives no change to wait for, so the events are run to their end first;
    // otherwise the index could be read before the tap took effect.
    ASSERT_TRUE(harness->settleEvents());
    // Shows that the tap did reach the gate, so the unchanged tab is due to the refusal and not to
    // a missed tap.
    EXPECT_EQ(gate.asked.last(), StaffPermissionType::stallQuery);
    EXPECT_EQ(currentTab(), 0);
    gate.grant = true;
    tap("configManagerTab_3");
    ASSERT_TRUE(harness->waitFor([&] { return currentTab() == 3; }));
    EXPECT_EQ(gate.asked.last(), StaffPermissionType::printRecordQuery);
    // Only the shown tab's scope takes input; the printers keep their state, no reload.
    const int lists = listRequests();
    tap("configManagerTab_0");
    ASSERT_TRUE(harness->waitFor([&] { return currentTab() == 0; }));
    // The scope of the tab just left is still found: it stays built and is disabled, which is how
    // it keeps its state.
    EXPECT_FALSE(harness->find(QStringLiteral("configManagerScope_3"))->isEnabled());
    EXPECT_TRUE(harness->find(QStringLiteral("configManagerScope_0"))->isEnabled());
    EXPECT_EQ(listRequests(), lists);
}

TEST_F(ConfigManagerFlowTest, TheRouteOpensOnTheTabItAsksFor)
{
    // The argument selects the tab at opening. The gate is asked for that tab alone, so the
    // printers tab is not opened on the way.
    openPage("zh", "CN", {{QStringLiteral("currentIndex"), 1}});
    ASSERT_TRUE(harness->waitFor([&] { return harness->find(QStringLiteral("configManagerTabView"))->isVisible(); }));
    EXPECT_EQ(currentTab(), 1);
    EXPECT_EQ(gate.asked, QList<StaffPermissionType>{StaffPermissionType::stallQuery});
}

TEST_F(ConfigManagerFlowTest, TheAddTileResetsTheFormAndOffersTheFourKinds)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        openPage(language, country);
        // Put in after the page has opened, so that the tap on the add tile is what must empty it.
        PrinterFormProviders::instance().printerNameProviders.setState(QStringLiteral("left over"));
        tap("printerAddItem");
        ASSERT_TRUE(shown("addPrinterSelectTypeDialog"));
        EXPECT_EQ(gate.asked.last(), StaffPermissionType::printerSave);
        EXPECT_TRUE(PrinterFormProviders::instance().printerNameProviders.isEmpty());
        // The numbers match connectType: 0 is the cloud printer and 1 the network one. The
        // built-in kind, 3, is not among those a user can add.
        for (const char *kind : {"printerTypeItem_1", "printerTypeItem_2", "printerTypeItem_0", "printerTypeItem_4"})
            EXPECT_NE(harness->find(QString::fromLatin1(kind)), nullptr) << kind;
        EXPECT_EQ(harness->find(QStringLiteral("printerTypeItem_3")), nullptr);
        snapshotIn("module/config_manager", "printer_kind_choice", language, country);
        // Closed before the page, so the next language starts without a dialog on top.
        tap("addPrinterSelectTypeClose");
        ASSERT_TRUE(gone("addPrinterSelectTypeDialog"));
        closePage();
    }
}

TEST_F(ConfigManagerFlowTest, AKindClosesTheChoiceAndOpensItsPage)
{
    openPage();
    tap("printerAddItem");
    ASSERT_TRUE(shown("addPrinterSelectTypeDialog"));
    tap("printerTypeItem_1");
    // The choice has to be gone as well as the new page shown, so that the two do not lie on top
    // of each other.
    ASSERT_TRUE(gone("addPrinterSelectTypeDialog"));
    ASSERT_TRUE(shown("networkPrinterGuide"));
    // The guide loads the stalls, and one request is expected for it. Waiting for the loading
    // layer to go as well leaves the back arrow free for the click.
    ASSERT_TRUE(IdleClock::runPaced(clock, [&] {
        return server.requestsTo(QStringLiteral("shop/busiConfig/v1/listStall")).size() == 1
            && !harness->find(QStringLiteral("requestLoading"));
    }));
    // The guide's back arrow returns to the choice and keeps the form.
    PrinterFormProviders::instance().printerNameProviders.setState(QStringLiteral("typed"));
    // Printer pages share the arrow's object name, so it is searched for inside the guide.
    ASSERT_TRUE(harness->click(harness->findIn(harness->find(QStringLiteral("networkPrinterGuide")),
                                               QStringLiteral("printerPageBack"))));
    ASSERT_TRUE(shown("addPrinterSelectTypeDialog"));
    ASSERT_TRUE(gone("addNetworkPrinterPage"));
    // Coming back differs from tapping the add tile, which empties the form: what was typed must
    // survive the way back.
    EXPECT_EQ(PrinterFormProviders::instance().printerNameProviders.state(), QStringLiteral("typed"));
}

TEST_F(ConfigManagerFlowTest, EditLoadsThePrinterIntoTheFormBeforeItsGate)
{
    // Width "1" replaces the "2" that printer() gives, so the 58 mm read below comes from this
    // row.
    printers = Json::array({printer("n1", "前台小票机", "1", "1", {{"deviceIp", "10.0.0.7"}, {"paperWidth", "1"}})});
    openPage();
    ASSERT_TRUE(shown("printerCard_0"));
    // With the gate refusing, no edit page can open, so whatever the form holds afterwards was
    // loaded before the gate answered.
    gate.grant = false;
    tap("printerEditeBtn_0");
    ASSERT_TRUE(harness->settleEvents());
    EXPECT_EQ(gate.asked.last(), StaffPermissionType::printerUpdate);
    const PrinterFormProviders &form = PrinterFormProviders::instance();
    // The form is in edit mode although the edit was refused. Starting an addition must therefore
    // reset it, as the add tile does with the name.
    EXPECT_TRUE(form.isPrinterEditeProvider.state());
    EXPECT_EQ(form.netPrinterIpProviders.state(), QStringLiteral("10.0.0.7"));
    EXPECT_EQ(form.printerPaperWithProviders.state(), PaperWidth::w58);
    EXPECT_EQ(AppNavigator::instance().depth(), 2); // the root and the page, no dialog
}

// The print settings page and the stall editors are reached through the routes the feature's
// wiring adds: each with its page, its binding and the binding's controllers in their order, the
// stall lists' controllers made only when a view first looks them up.
TEST(ConfigManagerRoutes, theWiringAddsEachRouteWithItsPageAndControllers)
{
    // This case uses no fixture, page or server: it installs the wiring and reads the route table.
    ConfigManagerWiring::install();
    // The two helpers differ in the last flag alone: false for a controller made with the binding,
    // true for one made at its first lookup.
    const auto c = [](const char *type) { return ControllerSpec{QString::fromLatin1(type), QString(), false}; };
    const auto lazy = [](const char *type) { return ControllerSpec{QString::fromLatin1(type), QString(), true}; };
    // One row per route, with what must be found under it; the loop below runs the same checks on
    // each.
    struct Case {
        const char *route;
        const char *page;
        const char *binding;
        QList<ControllerSpec> controllers;
    };
    // Names do not follow from the route: /boothTagEdit has TagBinding and /boothKitchenEdit has
    // BoothKitchenBinding. BoothKitchenLogic and BoothTagLogic are lazy under /configManager but
    // made at once on their own edit routes.
    const Case cases[] = {
        {"/configManager", "ConfigManager", "ConfigManagerBinding",
         {lazy("BoothCashierLogic"), lazy("BoothKitchenLogic"), lazy("BoothTagLogic"), c("BoothCashierEditLogic"),
          c("TicketManagerLogic"), c("PrintManagerLogic"), c("PrintRecordController"), c("BoothEditMenuDetailLogic"),
          c("BoothTitleSelectedDialogLogic")}},
        {"/boothCashierEdit", "BoothCashierEdit", "BoothCashierEditBinding", {c("BoothCashierEditLogic")}},
        {"/boothKitchenEdit", "BoothKitchenEdit", "BoothKitchenBinding", {c("BoothKitchenLogic")}},
        {"/boothTagEdit", "BoothTagEdit", "TagBinding", {c("BoothTagLogic"), c("BoothCashierEditLogic")}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.route);
        const RouteDef *route = Routers::find(QString::fromLatin1(k.route));
        // Must stop the case on failure, since the pointer is used right below; the same holds for
        // the binding's has_value.
        ASSERT_NE(route, nullptr);
        EXPECT_EQ(route->page, QString::fromLatin1(k.page));
        EXPECT_EQ(route->transition, QString::fromLatin1(RouteTransition::slideRight));
        ASSERT_TRUE(route->binding.has_value());
        EXPECT_EQ(route->binding->name, QString::fromLatin1(k.binding));
        // QList compares entry by entry, so a changed order, a missing controller or a different
        // lazy flag fails here.
        EXPECT_EQ(route->binding->controllers, k.controllers);
    }
    // Asked once after the loop, for the table as a whole; the joined text names the problems in
    // the failure message.
    EXPECT_TRUE(Routers::problems().isEmpty()) << Routers::problems().join('\n').toStdString();
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(ConfigManagerFlowTest);
