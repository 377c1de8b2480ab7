// Esc on the program's real window, as a cashier meets it: from a fresh login, without a click on
// a field first, every page reached by its taps is left by one Esc, and the page beneath has the
// keys again; every dialog opened by its caller's tap is closed by one Esc and nothing else
// happens. X gives Esc its text ("\x1b"), which the offscreen walks (way_back_flow_test.cpp) never
// send. A page or dialog that keeps Esc is listed with its reason.
#include "window_stage.h"

#include "../module/account_manager/credit_bill_replies.h"
#include "../module/account_manager/credit_customer_replies.h"
#include "fake_deposit_records.h"
#include "fake_storage_replies.h"
#include "pub/widget/dialog/dialog_kind_openings.h"
#include "module/quick_meal/quick_meal_providers.h"


#include <QPointer>
#include <QQuickItem>

namespace esc_on_the_window_test {

// What keeps Esc, and why. The dialog kinds' own table (dialog_kind_openings.cpp) names the kinds
// that keep it; these are the ones a cashier meets on the way walked here.
struct KeepsEsc {
    const char *what;
    const char *reason;
};
const QList<KeepsEsc> &keepsEsc()
{
    static const QList<KeepsEsc> rows{
        {"the data-sync cover after a login", kindStaysOnEsc(QStringLiteral("showSynDataDialog"))},
        {"a forced update", "the update the server forces offers no way past it: only its download"},
        {"a payment on its way", kindStaysOnEsc(QStringLiteral("showWaitPaymentDialog"))},
    };
    return rows;
}


class EscOnTheWindowTest : public WindowStageTest {
protected:
    void SetUp() override
    {
        WindowStageTest::SetUp();
        if (HasFatalFailure())
            return;
        startProgram();
        if (HasFatalFailure() || !logsInAtSetUp())
            return;
        logIn();
    }
    // Whether the case starts on the home page after a login (else on the login page).
    virtual bool logsInAtSetUp() const { return true; }

    // Taps each item once it is on screen; an item of a list below its visible rows is first
    // scrolled to ("list>item": the list pulled up until the item's centre shows).
    void tapInTurn(const QStringList &taps)
    {
        for (const QString &step : taps) {
            // As a cashier taps: once the screen is at rest (the replies a tap asked for are in).
            ASSERT_TRUE(atRest());
            const QString name = step.section(u'>', -1);
            if (step.contains(u'>')) {
                const QString list = step.section(u'>', 0, 0);
                ASSERT_TRUE(passTime([&] { return onScreen(list) != nullptr; }, 1000)) << "no " << list.toStdString();
                ASSERT_TRUE(scrollTo(onScreen(list), name.toLatin1().constData())) << "no " << name.toStdString() << " in " << list.toStdString();
            }
            ASSERT_TRUE(passTime([&] { return onScreen(name) != nullptr; }, 1000)) << "no " << name.toStdString();
            ASSERT_TRUE(tap(name.toLatin1().constData())) << name.toStdString();
        }
    }
    // The page reached by tapping `taps` one after another (each once it is on screen), over
    // `beneath`; one Esc, and `beneath` is back with the keys.
    void walk(const QString &beneath, const QStringList &taps, const QString &route)
    {
        SCOPED_TRACE(("to " + route + " by " + taps.join(u' ')).toStdString());
        ASSERT_TRUE(until([&] { return focusIn(beneath); }, 5000)) << focusName().toStdString();
        const QStringList below = routes();
        tapInTurn(taps);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(passTime([&] { return currentRoute() == route && !RequestLoading::isShown() && focusIn(route); }, 2000))
            << "on " << routes().join(u' ').toStdString() << ", the focus in " << focusName().toStdString();
        ASSERT_TRUE(atRest());
        ASSERT_TRUE(focusIn(route)) << focusName().toStdString();
        ASSERT_TRUE(escape());
        ASSERT_TRUE(passTime([&] { return routes() == below; }, 500)) << "after Esc: " << routes().join(u' ').toStdString();
        ASSERT_TRUE(until([&] { return focusIn(beneath); }, 5000)) << focusName().toStdString();
        EXPECT_EQ(openDialogs(), 0) << "nothing else opens";
        ASSERT_TRUE(settled());
        ++walks;
    }
    // The end drawer opened by a tap over `page`: one Esc closes it, the page stays with the keys.
    void drawerWalk(const QString &page, const char *button, const char *panel)
    {
        SCOPED_TRACE(button);
        ASSERT_TRUE(until([&] { return focusIn(page); }, 5000)) << focusName().toStdString();
        ASSERT_TRUE(tap(button));
        ASSERT_TRUE(passTime([&] {
            QQuickItem *drawer = onScreen("endDrawerHost");
            return drawer && drawer->property("opened").toBool() && onScreen(panel) && !RequestLoading::isShown();
        }, 1000)) << "no " << panel;
        // The drawer has the keys once it is open, without a click into it.
        ASSERT_TRUE(until([&] {
            QQuickItem *drawer = onScreen("endDrawerHost");
            QQuickItem *focus = window->activeFocusItem();
            return drawer && focus && (focus == drawer || drawer->isAncestorOf(focus));
        }, 5000)) << "the focus in " << focusName().toStdString();
        ASSERT_TRUE(atRest());
        ASSERT_TRUE(keysInTheDrawer()()) << focusName().toStdString();
        ASSERT_TRUE(escape());
        ASSERT_TRUE(until([&] {
            const QList<QQuickItem *> drawers = findAll(QStringLiteral("endDrawerHost"));
            for (QQuickItem *d : drawers)
                if (d->property("opened").toBool())
                    return false;
            return true;
        }, 5000)) << "the drawer stays open; the focus in " << focusName().toStdString();
        EXPECT_EQ(currentRoute(), page) << "the page stays";
        ASSERT_TRUE(passTime([&] { return !RequestLoading::isShown() && focusIn(page); }, 500)) << focusName().toStdString();
        EXPECT_EQ(openDialogs(), 0) << "nothing else opens";
        ASSERT_TRUE(settled());
        ++walks;
    }

    // Whether the keyboard focus lies in an open dialog (its route host or its overlay).
    bool focusInADialog() const
    {
        for (QQuickItem *item = window->activeFocusItem(); item; item = item->parentItem())
            if (item->objectName().startsWith(QLatin1String("dialog:")) || item->objectName().startsWith(QLatin1String("overlay:")))
                return true;
        return false;
    }
    // The dialog opened by tapping `taps` one after another: it has the keys without a click into
    // it; one Esc closes it, and nothing else happens: the same pages, no other dialog, no toast,
    // and `holderHasKeys` again (the page, or the drawer it was opened from). A dialog that gives its
    // place to the one it leads to is waited out by naming the latter (`shown`).
    void dialogWalk(const char *label, const QStringList &taps, const std::function<bool()> &holderHasKeys,
                    const char *shown = nullptr)
    {
        SCOPED_TRACE(label);
        ASSERT_TRUE(passTime([&] { return !RequestLoading::isShown() && holderHasKeys(); }, 500)) << focusName().toStdString();
        const QStringList pages = routes();
        const int dialogs = openDialogs();
        tapInTurn(taps);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(passTime([&] {
            return !RequestLoading::isShown() && openDialogs() > dialogs && focusInADialog() && (!shown || onScreen(shown));
        }, 1000)) << "no dialog with the keys: " << openDialogs() << " open, the focus in " << focusName().toStdString();
        ASSERT_TRUE(atRest());
        ASSERT_TRUE(focusInADialog()) << focusName().toStdString();
        const qsizetype toastsBefore = toastsSeen.size();
        const QString before = focusName();
        ASSERT_TRUE(escape());
        ASSERT_TRUE(until([&] { return openDialogs() == dialogs; }, 5000))
            << "still open after one Esc: " << openNames().join(u' ').toStdString() << "; the focus was in " << before.toStdString();
        EXPECT_EQ(routes(), pages) << "the pages stay";
        ASSERT_TRUE(until([&] { return holderHasKeys(); }, 5000)) << focusName().toStdString();
        ASSERT_TRUE(settled());
        EXPECT_EQ(openDialogs(), dialogs) << "nothing else opens";
        EXPECT_TRUE(toastsSeen.mid(toastsBefore).isEmpty()) << "a toast after Esc: " << toastsSeen.mid(toastsBefore).join(u'|').toStdString();
        ++walks;
    }
    // An inner view of a page (a tab's detail, not a route of its own) opened by tapping `taps`:
    // one Esc leads back to `back` on the same page, which keeps the keys; nothing else opens.
    void innerWalk(const char *label, const QStringList &taps, const char *shown, const char *back, const QString &page)
    {
        SCOPED_TRACE(label);
        ASSERT_TRUE(passTime([&] { return !RequestLoading::isShown() && focusIn(page); }, 500)) << focusName().toStdString();
        const QStringList pages = routes();
        tapInTurn(taps);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(passTime([&] { return onScreen(shown) && !RequestLoading::isShown() && focusIn(page); }, 1000))
            << "no " << shown << ", the focus in " << focusName().toStdString();
        ASSERT_TRUE(atRest());
        ASSERT_TRUE(escape());
        ASSERT_TRUE(passTime([&] { return onScreen(shown) == nullptr && onScreen(back) != nullptr; }, 500))
            << "after Esc: " << routes().join(u' ').toStdString() << ", the focus in " << focusName().toStdString();
        EXPECT_EQ(routes(), pages) << "the page stays";
        ASSERT_TRUE(until([&] { return focusIn(page); }, 5000)) << focusName().toStdString();
        ASSERT_TRUE(settled());
        EXPECT_EQ(openDialogs(), 0) << "nothing else opens";
        ++walks;
    }
    // The drop-down menus opened by a tap on `menus` one after another on `page`: each closes by
    // one Esc, the page stays with the keys and nothing else opens.
    void menuWalk(const QString &page, const QStringList &menus)
    {
        for (const QString &menu : menus) {
            SCOPED_TRACE(menu.toStdString());
            const QStringList pages = routes();
            QQuickItem *button = nullptr;
            ASSERT_TRUE(passTime([&] { return (button = onScreen(menu)) != nullptr; }, 1000)) << "no " << menu.toStdString();
            // The menu's list may be gone once it is closed.
            QPointer<QObject> popup = button->findChild<QObject *>(QStringLiteral("menuPopup"));
            ASSERT_NE(popup, nullptr);
            tapInTurn({menu});
            if (HasFatalFailure())
                return;
            ASSERT_TRUE(passTime([&] { return popup && popup->property("opened").toBool(); }, 1000)) << "the menu did not open";
            ASSERT_TRUE(atRest());
            ASSERT_TRUE(escape());
            ASSERT_TRUE(passTime([&] { return !popup || !popup->property("visible").toBool(); }, 500)) << "still open after one Esc";
            EXPECT_EQ(routes(), pages) << "the pages stay";
            ASSERT_TRUE(until([&] { return focusIn(page); }, 5000)) << focusName().toStdString();
            ASSERT_TRUE(settled());
            EXPECT_EQ(openDialogs(), 0) << "nothing else opens";
            ++walks;
        }
    }
    // The names of what lies open over the pages.
    QStringList openNames() const
    {
        QStringList out;
        for (const NavEntry &e : AppNavigator::instance().stack())
            if (e.dialog)
                out << e.name;
        for (QQuickItem *content : findAll(QStringLiteral("dialogContent")))
            for (QQuickItem *child : content->childItems())
                out << QStringLiteral("[") + child->objectName() + QStringLiteral("]");
        return out;
    }
    std::function<bool()> keysIn(const char *route) const
    {
        const QString name = QString::fromLatin1(route);
        return [this, name] { return focusIn(name); };
    }
    std::function<bool()> keysInTheDrawer() const
    {
        return [this] {
            QQuickItem *drawer = onScreen("endDrawerHost");
            QQuickItem *focus = window->activeFocusItem();
            return drawer && drawer->property("opened").toBool() && focus && (focus == drawer || drawer->isAncestorOf(focus));
        };
    }
    bool open(const char *button, const char *route)
    {
        return tap(button) && passTime([&] {
            return currentRoute() == QString::fromLatin1(route) && !RequestLoading::isShown() && focusIn(QString::fromLatin1(route));
        }, 2000);
    }

    // Names the pay method tiles shown, left to right (in the order of the shop's list), for the
    // walk to tap them.
    bool namePayMethods(const QStringList &names)
    {
        QList<QQuickItem *> tiles;
        for (QQuickItem *tile : findAll(QStringLiteral("payTypeItem")))
            if (drawn(tile))
                tiles << tile;
        std::sort(tiles.begin(), tiles.end(), [](QQuickItem *a, QQuickItem *b) { return a->mapToScene({0, 0}).x() < b->mapToScene({0, 0}).x(); });
        if (tiles.size() != names.size())
            return false;
        for (int i = 0; i < tiles.size(); ++i)
            tiles[i]->setObjectName(names.at(i));
        return true;
    }
    // One Esc on the top page, and `route` is back on top with the keys.
    bool backTo(const char *route)
    {
        const QString name = QString::fromLatin1(route);
        return settled() && escape() && passTime([&] { return currentRoute() == name && focusIn(name); }, 500);
    }

    int walks = 0;
};
CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscOnTheWindowTest);

// The title bar's pages and drawers of the home page.
TEST_F(EscOnTheWindowTest, theTitleBarsPagesAndDrawersAreLeftByOneEsc)
{
    const QString home = QStringLiteral("/table");
    for (const auto &[button, route] : {std::pair{"titleBarButton_more", "/moreView"},
                                        std::pair{"titleBarButton_orders", "/orderDetailMain"},
                                        std::pair{"titleBarButton_members", "/vipManagerMain"},
                                        std::pair{"titleBarButton_printers", "/configManager"}}) {
        walk(home, {QString::fromLatin1(button)}, QString::fromLatin1(route));
        if (HasFatalFailure())
            return;
    }
    for (const auto &[button, panel] : {std::pair{"titleBarButton_connection", "connectionMonitorPanel"},
                                        std::pair{"titleBarButton_messageCenter", "messageCenterMain"},
                                        std::pair{"titleBarButton_personalCenter", "endDrawerUserInfo"}}) {
        drawerWalk(home, button, panel);
        if (HasFatalFailure())
            return;
    }
    EXPECT_EQ(walks, 7);
}

// Every page a tile of the More page opens, and the More page itself.
TEST_F(EscOnTheWindowTest, theMorePageAndEveryPageOfItsTilesAreLeftByOneEsc)
{
    const QString home = QStringLiteral("/table");
    const QString more = QStringLiteral("/moreView");
    ASSERT_TRUE(tap("titleBarButton_more"));
    ASSERT_TRUE(passTime([&] { return currentRoute() == more && focusIn(more); }, 1000));
    const std::pair<const char *, const char *> tiles[] = {
        {"orderForm", "/orderDetailMain"},
        {"reportForms", "/managementMain"},
        {"memberManage", "/vipManagerMain"},
        {"commodityManage", "/commodityManagerMainPage"},
        {"gateManage", "/configManager"},
        {"aggregatedTakeout", "/takeAwayPageMain"},
        {"printerManage", "/configManager"},
        {"sellClear", "/sellClearView"},
        {"access_product_access", "/accessManagerMain"},
        {"vouchers_verify", "/vouchesVerifyMain"},
        {"change_shifts", "/changeShiftView"},
        {"earnest_money_deposit_title", "/earnestMoneyMain"},
        {"call_food_pick_up_logo_title", "/callFoodPickUpMain"},
        {"account_management", "/accountManagerView"},
        {"set_setup", "/setUpMain"},
    };
    for (const auto &[tile, route] : tiles) {
        walk(more, {QStringLiteral("moreTile_") + QString::fromLatin1(tile)}, QString::fromLatin1(route));
        if (HasFatalFailure())
            return;
    }
    // The More page itself, back to the home page.
    ASSERT_TRUE(escape());
    ASSERT_TRUE(passTime([&] { return routes() == QStringList{home}; }, 500)) << routes().join(u' ').toStdString();
    ASSERT_TRUE(until([&] { return focusIn(home); }, 5000)) << focusName().toStdString();
    EXPECT_EQ(walks, 15);
}

// The dialogs a cashier opens on the home page's drawer and the back-office pages.
TEST_F(EscOnTheWindowTest, everyDialogOpenedByItsTapIsClosedByOneEscAndNothingElseHappens)
{
    ASSERT_TRUE(tap("titleBarButton_personalCenter"));
    ASSERT_TRUE(until(keysInTheDrawer(), 5000)) << focusName().toStdString();
    dialogWalk("change password", {QStringLiteral("drawerEditPassword")}, keysInTheDrawer());
    dialogWalk("the update offer", {QStringLiteral("entryVersion")}, keysInTheDrawer());
    dialogWalk("log out", {QStringLiteral("drawerLogout")}, keysInTheDrawer());
    ASSERT_TRUE(escape());
    ASSERT_TRUE(until(keysIn("/table"), 5000)) << focusName().toStdString();

    ASSERT_TRUE(open("titleBarButton_more", "/moreView"));
    dialogWalk("the back-office notice", {QStringLiteral("moreTile_tessaryBackground")}, keysIn("/moreView"));
    ASSERT_TRUE(open("moreTile_memberManage", "/vipManagerMain"));
    // With no shift open, New member asks to open one first.
    server.setReply("report/tessaryReport/v1/queryOpenShiftStatus", FakeReply::envelope("00", "ok", {{"detail", false}}));
    dialogWalk("open a shift", {QStringLiteral("vipMemberAdd")}, keysIn("/vipManagerMain"));
    server.setReply("report/tessaryReport/v1/queryOpenShiftStatus", FakeReply::envelope("00", "ok", {{"detail", true}}));
    dialogWalk("New member", {QStringLiteral("vipMemberAdd")}, keysIn("/vipManagerMain"));
    ASSERT_TRUE(escape());
    ASSERT_TRUE(until(keysIn("/moreView"), 5000)) << focusName().toStdString();
    ASSERT_TRUE(open("moreTile_commodityManage", "/commodityManagerMainPage"));
    dialogWalk("add type", {QStringLiteral("addGoods")}, keysIn("/commodityManagerMainPage"));
    dialogWalk("add a classification", {QStringLiteral("addGroup")}, keysIn("/commodityManagerMainPage"));
    EXPECT_EQ(walks, 8);
}

// Goods management with its one dish: the dish's sale switch, delete and editor, the
// classification's menu, rename and delete, the batch sorts, and the goods type chooser's editors
// and spreadsheet import; within the goods editor, its choosers' dialogs close by one Esc and the
// editor keeps the keys.
TEST_F(EscOnTheWindowTest, theGoodsManagementsDialogsCloseByOneEscEach)
{
    ASSERT_TRUE(open("titleBarButton_more", "/moreView"));
    ASSERT_TRUE(open("moreTile_commodityManage", "/commodityManagerMainPage"));
    ASSERT_TRUE(passTime([&] { return onScreen("goodsTile_0") != nullptr; }, 1000)) << "no dish";
    const std::pair<const char *, QStringList> entries[] = {
        {"the dish off sale", {QStringLiteral("goodsStatus")}},
        {"delete the dish", {QStringLiteral("goodsDelete")}},
        {"the dish's editor", {QStringLiteral("goodsEdit")}},
        {"rename the classification", {QStringLiteral("classifyMore"), QStringLiteral("classifyPopupItem_0")}},
        {"delete the classification", {QStringLiteral("classifyMore"), QStringLiteral("classifyPopupItem_1")}},
        {"sort the classifications", {QStringLiteral("sortGroups")}},
        {"sort the goods", {QStringLiteral("sortGoods")}},
        {"a new dish", {QStringLiteral("addGoods"), QStringLiteral("createGoodTypeGeneral")}},
        {"a new weighed dish", {QStringLiteral("addGoods"), QStringLiteral("createGoodTypeWeighed")}},
        {"a new set meal", {QStringLiteral("addGoods"), QStringLiteral("createGoodTypePackage")}},
        {"the spreadsheet import", {QStringLiteral("addGoods"), QStringLiteral("createGoodTypeExcel")}},
    };
    for (const auto &[label, taps] : entries) {
        dialogWalk(label, taps, keysIn("/commodityManagerMainPage"));
        if (HasFatalFailure())
            return;
    }
    // The goods editor's own dialogs, over the editor.
    ASSERT_TRUE(tap("addGoods"));
    ASSERT_TRUE(passTime([&] { return onScreen("createGoodTypeGeneral") != nullptr; }, 1000));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(tap("createGoodTypeGeneral"));
    const auto keysInTheEditor = [this] { return onScreen("addCommodityDialog") != nullptr && focusInADialog(); };
    ASSERT_TRUE(passTime([&] { return !RequestLoading::isShown() && keysInTheEditor(); }, 1000)) << focusName().toStdString();
    for (const char *chooser : {"addSpecLink", "methodChooserTap", "attachChooserTap", "addCommodityBody>labelChooserTap",
                                "addCommodityBody>stallChooserTap"}) {
        dialogWalk(chooser, {QString::fromLatin1(chooser)}, keysInTheEditor);
        if (HasFatalFailure())
            return;
    }
    ASSERT_TRUE(escape());
    ASSERT_TRUE(until(keysIn("/commodityManagerMainPage"), 5000)) << focusName().toStdString();
    EXPECT_EQ(openDialogs(), 0);
    ASSERT_TRUE(backTo("/moreView")) << focusName().toStdString();
    EXPECT_EQ(walks, 11 + 5);
}

// The members page with one member: its recharge and its details; over the details, its points,
// editor and recharge dialogs close by one Esc and the details keep the keys.
TEST_F(EscOnTheWindowTest, theMembersDialogsCloseByOneEscEach)
{
    const Json member = {{"memberId", "M1"}, {"tel", "13812345678"}, {"countryDialCode", "86"}, {"cardNo", "C-M1"},
                         {"name", "王小明"}, {"levelName", "金卡"}, {"deleteStatus", 0}, {"balanceSum", 12345},
                         {"balanceActual", 10000}, {"balancePresent", 2345}, {"createTime", 1766908800000LL}};
    server.setReply("vip/memberMgt/v1/searchMemberPage",
                    FakeReply::envelope("00", "ok",
                                        {{"data", {{"chargeMember", 1}, {"consumeMember", 1}, {"newMember", 1},
                                                   {"page", {{"items", Json::array({member})}, {"pageNum", 1}, {"pageSize", 20},
                                                             {"total", 1}}}}}}));
    ASSERT_TRUE(open("titleBarButton_members", "/vipManagerMain"));
    ASSERT_TRUE(passTime([&] { return onScreen("vipMemberView_0") != nullptr; }, 1000)) << "no member";
    dialogWalk("a member's recharge", {QStringLiteral("vipMemberRecharge_0")}, keysIn("/vipManagerMain"));
    dialogWalk("a member's details", {QStringLiteral("vipMemberView_0")}, keysIn("/vipManagerMain"));
    // The details give their place to the dialog each of their actions opens.
    for (const auto &[action, dialog] : {std::pair{"memberDetailsExchangePoints", "editScoreDialog"},
                                         std::pair{"memberDetailsEdit", "addMemberDialog"},
                                         std::pair{"memberDetailsRecharge", "memberRechargeDialog"}}) {
        dialogWalk(action, {QStringLiteral("vipMemberView_0"), QString::fromLatin1(action)}, keysIn("/vipManagerMain"), dialog);
        if (HasFatalFailure())
            return;
    }
    ASSERT_TRUE(backTo("/table")) << focusName().toStdString();
    EXPECT_EQ(walks, 2 + 3);
}

// The back office's inner pages and the dialogs of its pages: the shift history of the shift
// page, the date and filter dialogs of the order records, the printer kinds and a network
// printer's steps of the print settings, the quick-pay page of the settings.
TEST_F(EscOnTheWindowTest, theBackOfficesInnerPagesAndDialogsAreLeftByOneEsc)
{
    ASSERT_TRUE(open("titleBarButton_more", "/moreView"));
    ASSERT_TRUE(open("moreTile_change_shifts", "/changeShiftView"));
    walk(QStringLiteral("/changeShiftView"), {QStringLiteral("hasShiftHistoryButton")}, QStringLiteral("/changeShiftListView"));
    ASSERT_TRUE(backTo("/moreView")) << focusName().toStdString();

    ASSERT_TRUE(open("moreTile_orderForm", "/orderDetailMain"));
    dialogWalk("the records' dates", {QStringLiteral("orderRecordRange")}, keysIn("/orderDetailMain"));
    dialogWalk("the records' filter", {QStringLiteral("orderRecordMoreScreen")}, keysIn("/orderDetailMain"));
    ASSERT_TRUE(backTo("/moreView")) << focusName().toStdString();

    ASSERT_TRUE(open("moreTile_printerManage", "/configManager"));
    dialogWalk("the printer kinds", {QStringLiteral("printerAddItem")}, keysIn("/configManager"));
    dialogWalk("a network printer's steps", {QStringLiteral("printerAddItem"), QStringLiteral("printerTypeItem_1")},
               keysIn("/configManager"));
    ASSERT_TRUE(backTo("/moreView")) << focusName().toStdString();

    ASSERT_TRUE(open("moreTile_set_setup", "/setUpMain"));
    walk(QStringLiteral("/setUpMain"), {QStringLiteral("setUpSection_1"), QStringLiteral("quickPaySettingRow")},
         QStringLiteral("/custonPaySetUpDetailView"));
    ASSERT_TRUE(backTo("/moreView")) << focusName().toStdString();
    ASSERT_TRUE(backTo("/table")) << focusName().toStdString();
    EXPECT_EQ(walks, 6);
}

// Every pane of the settings page, chosen by its tap, leaves the page by one Esc; the dialogs a
// pane's rows open close by one Esc and the page keeps the keys. The print settings' tabs and the
// printer kinds' pages likewise.
TEST_F(EscOnTheWindowTest, theSettingsPanesThePrintSettingsAndTheirDialogsAreLeftByOneEsc)
{
    // Calling numbers is on: the call-number pane shows its rows.
    server.setReply("shop/shopManage/v1/queryCallNumberConfig",
                    FakeReply::envelope("00", "ok", {{"detail", {{"callNumberFlag", "1"}, {"voiceCallFlag", "1"}}}}));
    const QString more = QStringLiteral("/moreView");
    ASSERT_TRUE(open("titleBarButton_more", "/moreView"));
    for (int section = 0; section <= 8; ++section) {
        walk(more, {QStringLiteral("moreTile_set_setup"), QStringLiteral("setUpSectionList>setUpSection_%1").arg(section)},
             QStringLiteral("/setUpMain"));
        if (HasFatalFailure())
            return;
    }
    const std::pair<int, const char *> paneDialogs[] = {
        {2, "peripheralScaleRow"},
        {2, "peripheralDisplayRow"},
        {4, "largeScreenAddCell"},
        {5, "callFoodPickUpSetupOrderSources"},
        {5, "callFoodPickUpSetupTimeout"},
        {5, "callFoodPickUpSetupScroll>callFoodPickUpSetupTerminals"},
    };
    ASSERT_TRUE(open("moreTile_set_setup", "/setUpMain"));
    for (const auto &[section, row] : paneDialogs) {
        dialogWalk(row, {QStringLiteral("setUpSectionList>setUpSection_%1").arg(section), QString::fromLatin1(row)},
                   keysIn("/setUpMain"));
        if (HasFatalFailure())
            return;
    }
    ASSERT_TRUE(backTo("/moreView")) << focusName().toStdString();

    for (int tab = 1; tab <= 3; ++tab) {
        walk(more, {QStringLiteral("moreTile_printerManage"), QStringLiteral("configManagerTab_%1").arg(tab)},
             QStringLiteral("/configManager"));
        if (HasFatalFailure())
            return;
    }
    ASSERT_TRUE(open("moreTile_printerManage", "/configManager"));
    // The cloud, USB and Bluetooth printers' pages (the network printer's is walked above), and
    // the listed printer's editor.
    for (const char *kind : {"printerTypeItem_0", "printerTypeItem_2", "printerTypeItem_4"}) {
        dialogWalk(kind, {QStringLiteral("printerAddItem"), QString::fromLatin1(kind)}, keysIn("/configManager"));
        if (HasFatalFailure())
            return;
    }
    dialogWalk("a printer's editor", {QStringLiteral("printerEditeBtn_0")}, keysIn("/configManager"));
    ASSERT_TRUE(backTo("/moreView")) << focusName().toStdString();
    ASSERT_TRUE(backTo("/table")) << focusName().toStdString();
    EXPECT_EQ(walks, 9 + 6 + 3 + 4);
}

// The back office with records in it: deposits received, goods kept in storage, credit customers
// (credit is on), each as the server lists them.
class EscInTheBackOfficeTest : public EscOnTheWindowTest {
protected:
    Json shopConfig() const override
    {
        Json config = EscOnTheWindowTest::shopConfig();
        config["creditStatus"] = "1";
        return config;
    }
    void serveLogin() override
    {
        WindowStageTest::serveLogin();
        deposits.deposits = Json::array({FakeDepositRecords::row("0001", "1")});
        deposits.details[QStringLiteral("0001")] =
            FakeDepositRecords::detailOf("0001", "1", "2", Json::array({FakeDepositRecords::entry("1", 10000)}));
        storage.storeRows = Json::array({FakeStorageReplies::store("s1", "吧台")});
        storage.staffRows = Json::array({FakeStorageReplies::staff("w1", "小李")});
        storage.orderRows = Json::array({FakeStorageReplies::order("o1", "1")});
        storage.lineRows["o1"] = Json::array({FakeStorageReplies::line("a", "精酿啤酒", "4")});
        server.setReply(credit_replies::listPath, credit_replies::customerPage(0, 2, 2));
        server.setReply(credit_replies::billPath, credit_replies::billPage({{"B1", 1230}}, 1));
        server.setReply(credit_replies::customerInfoPath, credit_replies::firstCustomerInfo());
        // Each fake answers only its own paths (they read every body as JSON).
        server.setResponder([this](const CapturedRequest &r) -> std::optional<FakeReply> {
            for (const char *path : {FakeDepositRecords::list, FakeDepositRecords::detail, FakeDepositRecords::refund,
                                     FakeDepositRecords::transfer, FakeDepositRecords::staff})
                if (r.path.endsWith(QLatin1String(path)))
                    return deposits.respond(r);
            for (const char *path : {FakeStorageReplies::orders, FakeStorageReplies::lines, FakeStorageReplies::records,
                                     FakeStorageReplies::stores, FakeStorageReplies::smsQuery, FakeStorageReplies::staffList,
                                     FakeStorageReplies::selection})
                if (r.path.endsWith(QLatin1String(path)))
                    return storage.respond(r);
            return std::nullopt;
        });
    }
    FakeDepositRecords deposits;
    FakeStorageReplies storage;
};
CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscInTheBackOfficeTest);

// Deposits: the records tab, a deposit's refund and transfer, the records' dates and drop-downs.
// Storage: the new deposit's goods page and its days, location and waiter; the management tab's
// drop-downs, dates, locations, settings and a kept order's take-out. Credit: a new customer, a
// customer's repayment, editor and delete question, a customer's debts (an inner view, left by
// Esc to the list), the orders tab. Call numbers: the history tab.
TEST_F(EscInTheBackOfficeTest, theDepositsStorageAndCreditPagesAndTheirDialogsAreLeftByOneEsc)
{
    const QString more = QStringLiteral("/moreView");
    ASSERT_TRUE(open("titleBarButton_more", "/moreView"));

    walk(more, {QStringLiteral("moreTile_earnest_money_deposit_title"), QStringLiteral("earnestMoneyMainTab_1")},
         QStringLiteral("/earnestMoneyMain"));
    ASSERT_TRUE(open("moreTile_earnest_money_deposit_title", "/earnestMoneyMain"));
    ASSERT_TRUE(tap("earnestMoneyMainTab_1"));
    ASSERT_TRUE(passTime([&] { return onScreen("earnestMoneyDetailActions") != nullptr; }, 1000)) << "no deposit's detail";
    for (const char *button : {"earnestMoneyDetailRefund", "earnestMoneyDetailTransfer", "earnestMoneyDetailTimeRange"}) {
        dialogWalk(button, {QString::fromLatin1(button)}, keysIn("/earnestMoneyMain"));
        if (HasFatalFailure())
            return;
    }
    menuWalk(QStringLiteral("/earnestMoneyMain"),
             {QStringLiteral("earnestMoneyDetailStatusMenu"), QStringLiteral("earnestMoneyDetailStaffMenu")});
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(backTo("/moreView")) << focusName().toStdString();

    ASSERT_TRUE(open("moreTile_access_product_access", "/accessManagerMain"));
    walk(QStringLiteral("/accessManagerMain"), {QStringLiteral("newDepositNewAdd")}, QStringLiteral("/selectAccessProductView"));
    for (const char *row : {"accessInfoDay", "accessInfoLocation", "accessInfoWaiter"}) {
        dialogWalk(row, {QString::fromLatin1(row)}, keysIn("/accessManagerMain"));
        if (HasFatalFailure())
            return;
    }
    ASSERT_TRUE(tap("accessManagerTab_1"));
    for (const char *button : {"accessTimeRange", "accessLocationManageButton", "accessSettingButton", "accessTakeOutButton"}) {
        dialogWalk(button, {QString::fromLatin1(button)}, keysIn("/accessManagerMain"));
        if (HasFatalFailure())
            return;
    }
    menuWalk(QStringLiteral("/accessManagerMain"), {QStringLiteral("accessSearchType"), QStringLiteral("accessDateKind"),
                                                    QStringLiteral("accessStatusMenu"), QStringLiteral("accessLocationMenu")});
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(backTo("/moreView")) << focusName().toStdString();

    ASSERT_TRUE(open("moreTile_account_management", "/accountManagerView"));
    for (const char *button : {"accountCreate", "accountRepay_0", "accountEdit_0", "accountDelete_0"}) {
        dialogWalk(button, {QString::fromLatin1(button)}, keysIn("/accountManagerView"));
        if (HasFatalFailure())
            return;
    }
    innerWalk("a customer's debts", {QStringLiteral("accountDetail_0")}, "accountPeopleDetailView", "accountManagerPeopleView",
              QStringLiteral("/accountManagerView"));
    ASSERT_TRUE(backTo("/moreView")) << focusName().toStdString();
    walk(more, {QStringLiteral("moreTile_account_management"), QStringLiteral("accountManagerTab_1")},
         QStringLiteral("/accountManagerView"));
    walk(more, {QStringLiteral("moreTile_call_food_pick_up_logo_title"), QStringLiteral("callFoodPickUpTab_1")},
         QStringLiteral("/callFoodPickUpMain"));
    ASSERT_TRUE(backTo("/table")) << focusName().toStdString();
    EXPECT_EQ(walks, 1 + 3 + 2 + 1 + 3 + 4 + 4 + 4 + 1 + 1 + 1);
}

// Storage: over the new deposit's days dialog, its custom days; over the locations dialog, a
// location's goods, its editor and a new location; each closes by one Esc and the dialog beneath
// keeps the keys.
TEST_F(EscInTheBackOfficeTest, theStoragesDialogsOverItsDialogsCloseByOneEscEach)
{
    ASSERT_TRUE(open("titleBarButton_more", "/moreView"));
    ASSERT_TRUE(open("moreTile_access_product_access", "/accessManagerMain"));
    // The new deposit's days: its custom days over the days dialog.
    tapInTurn({QStringLiteral("accessInfoDay")});
    if (HasFatalFailure())
        return;
    const auto keysInTheDays = [this] { return onScreen("selectAccessDayDialog") != nullptr && focusInADialog(); };
    ASSERT_TRUE(passTime([&] { return !RequestLoading::isShown() && keysInTheDays(); }, 1000)) << focusName().toStdString();
    dialogWalk("custom days", {QStringLiteral("accessDayCustom")}, keysInTheDays);
    ASSERT_TRUE(escape());
    ASSERT_TRUE(until(keysIn("/accessManagerMain"), 5000)) << focusName().toStdString();
    ASSERT_TRUE(tap("accessManagerTab_1"));
    tapInTurn({QStringLiteral("accessLocationManageButton")});
    if (HasFatalFailure())
        return;
    const auto keysInTheLocations = [this] { return onScreen("accessLocationManagerDialog") != nullptr && focusInADialog(); };
    ASSERT_TRUE(passTime([&] { return !RequestLoading::isShown() && keysInTheLocations() && onScreen("accessLocationGoods_0"); }, 1000))
        << focusName().toStdString();
    for (const char *button : {"accessLocationGoods_0", "accessLocationEdit_0", "accessLocationManagerAdd"}) {
        dialogWalk(button, {QString::fromLatin1(button)}, keysInTheLocations);
        if (HasFatalFailure())
            return;
    }
    ASSERT_TRUE(escape());
    ASSERT_TRUE(until(keysIn("/accessManagerMain"), 5000)) << focusName().toStdString();
    EXPECT_EQ(openDialogs(), 0);
    EXPECT_EQ(walks, 1 + 3);
}

// The order records with one paid dine-in order of a shop that allows reverse settlement.
class EscOnTheOrderRecordsTest : public EscOnTheWindowTest {
protected:
    Json shopConfig() const override
    {
        Json config = EscOnTheWindowTest::shopConfig();
        config["reverseFlag"] = "1";
        return config;
    }
    void serveLogin() override
    {
        WindowStageTest::serveLogin();
        const Json rows = Json::array({{{"goodOrderNo", "NO0"}, {"shortCode", "100"}, {"status", "3"},
                                        {"orderAmount", "45.00"}, {"orderTime", "2026-12-28 10:00:00"}}});
        server.setReply("shop/tessaryBusi/v1/listCashierOrder",
                        FakeReply::envelope("00", "ok", {{"rows", rows}, {"detail", {{"orderNum", 1}}}, {"total", 1}}));
        const Json detail = {{"busiOrderId", "B0"}, {"goodOrderNo", "NO0"}, {"status", "3"}, {"checkoutType", "2"},
                             {"serviceType", "1"}, {"electronicInvoice", "1"}, {"totalAmount", 4500}, {"tableCode", "A08"},
                             {"paymentNameVoList",
                              Json::array({{{"paymentName", "现金"}, {"paymentAmount", "45.00"}, {"payAmount", "45.00"}}})}};
        server.setReply("shop/tessaryBusi/v1/orderH5Detail", FakeReply::envelope("00", QString(), {{"detail", detail}}));
        server.setReply("shop/tessaryBusi/v1/goodDetailsH5",
                        FakeReply::envelope("00", QString(),
                                            {{"rows", Json::array({{{"goodsId", "G1"}, {"spuName", "牛肉面"}, {"skuNum", 3},
                                                                    {"payPrice", "1500"}}})}}));
        server.setReply("shop/busiConfig/v1/listPrintedFlow",
                        FakeReply::envelope("00", "ok", {{"rows", Json::array({{{"ticketName", "结账单"}, {"ticketType", "5"}}})}}));
    }
};
CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscOnTheOrderRecordsTest);

// A paid order's detail: the refund dialog on its whole and its partial tab, the reprint of its
// tickets and the reverse settlement each close by one Esc, and the records keep the keys.
TEST_F(EscOnTheOrderRecordsTest, theDetailsRefundReprintAndReverseCloseByOneEscEach)
{
    ASSERT_TRUE(open("titleBarButton_orders", "/orderDetailMain"));
    ASSERT_TRUE(passTime([&] { return onScreen("orderDetailLeft") != nullptr; }, 1000)) << "no order's detail";
    const std::pair<const char *, QStringList> operations[] = {
        {"refund, whole", {QStringLiteral("orderDetailLeft")}},
        {"refund, part", {QStringLiteral("orderDetailLeft"), QStringLiteral("refundTab1")}},
        {"reprint", {QStringLiteral("orderDetailRight")}},
        {"reverse settlement", {QStringLiteral("orderDetailReverse")}},
    };
    for (const auto &[label, taps] : operations) {
        dialogWalk(label, taps, keysIn("/orderDetailMain"));
        if (HasFatalFailure())
            return;
    }
    ASSERT_TRUE(backTo("/table")) << focusName().toStdString();
    EXPECT_EQ(walks, 4);
}

// Fast food, a switch away on the title bar of the mixed shop, with its catalogue of one group.
class EscOnFastFoodTest : public EscOnTheWindowTest {
protected:
    void serveLogin() override
    {
        WindowStageTest::serveLogin();
        const Json spus = Json::array({{{"spuId", "s1"}, {"spuName", "牛肉面"}, {"spuPinyinCode", "niuroumian"}},
                                       {{"spuId", "s2"}, {"spuName", "Tea"}, {"spuPinyinCode", "cha"}}});
        server.setReply("shop/goodsSearch/v1/listGoodsSpu",
                        FakeReply::envelope("00", "ok",
                                            {{"rows", Json::array({{{"groupId", "g1"}, {"groupName", "面食"}, {"groupType", "1"},
                                                                    {"spuList", spus}}})}}));
        const auto method = [](const char *id, const char *type, const char *name) {
            return Json{{"id", id}, {"paymentType", type}, {"paymentName", name}, {"cashierShow", "1"},
                        {"source", "3"}, {"status", "1"}, {"cashBoxOpen", "0"}};
        };
        server.setReply("shop/shopManage/v1/shopPaymentList",
                        FakeReply::envelope("00", "ok", {{"rows", Json::array({method("c1", "1", "现金"), method("s1", "2", "扫码支付")})}}));
        // A goods' detail, asked on its card's tap, and the cart's total, each line at ¥8.80.
        server.setResponder([](const CapturedRequest &r) -> std::optional<FakeReply> {
            if (r.path.endsWith(QLatin1String("shop/goodsSearch/v1/queryGoodsSpu"))) {
                const std::string id = Json::parse(r.bodyText().toStdString()).value("spuId", std::string("s1"));
                return FakeReply::envelope("00", "ok",
                                           {{"detail", {{"spuId", id}, {"spuName", id == "s2" ? "Tea" : "牛肉面"}, {"spuType", "0"},
                                                        {"groupId", "g1"}, {"unitName", "份"},
                                                        {"skuList", Json::array({{{"skuId", id + "-1"}, {"salePrice", 880}}})}}}});
            }
            if (r.path.endsWith(QLatin1String("shop/tessaryBusi/v1/orderView"))) {
                const Json request = Json::parse(r.bodyText().toStdString());
                Json lines = Json::array();
                qint64 total = 0;
                qint64 count = 0;
                for (Json line : request.value("goodsInfo", Json::array())) {
                    const qint64 num = line.value("num", qint64(1));
                    line["price"] = 880;
                    line["uniqueId"] = "u-" + line.value("skuId", std::string());
                    line["statisticGoods"] = {{"allRealPriceSum", 880 * num}, {"allGoodsNum", num}};
                    lines.push_back(line);
                    total += 880 * num;
                    count += num;
                }
                return FakeReply::envelope("00", "ok",
                                           {{"detail", {{"seqId", request.value("seqId", Json())}, {"goodsList", lines},
                                                        {"orderRealAmt", total}, {"orderAmt", total},
                                                        {"allStatisticGoods", {{"allRealPriceSum", total}, {"allGoodsNum", count}}}}}});
            }
            return std::nullopt;
        });
    }
    // Fast food on screen with one dish put on the cart by its card's tap.
    void oneDishOnTheCart()
    {
        ASSERT_TRUE(tap("titleBarButton_modeSwitch"));
        ASSERT_TRUE(passTime([&] { return currentRoute() == QStringLiteral("/quickMealMain") && focusIn(QStringLiteral("/quickMealMain")); }, 2000))
            << routes().join(u' ').toStdString();
        tapInTurn({QStringLiteral("quickMealGoodsCell")});
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(passTime([&] { return QuickMealCartState::instance().inCartCounts().size() == 1 && !RequestLoading::isShown(); }, 2000))
            << "the dish is not on the cart";
        ASSERT_TRUE(atRest());
    }
};
CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscOnFastFoodTest);

// With a dish on the cart, its line's discount and gift open their dialogs, each closed by one Esc,
// and the pay mode leads back to the goods by one Esc; the plate number its pay methods ask closes by
// one Esc, and no pay dialog follows.
TEST_F(EscOnFastFoodTest, theCartLinesDialogsCloseByOneEscEach)
{
    oneDishOnTheCart();
    if (HasFatalFailure())
        return;
    for (const char *button : {"quickMealDiscountButton", "quickMealGiftButton"}) {
        dialogWalk(button, {QString::fromLatin1(button)}, keysIn("/quickMealMain"));
        if (HasFatalFailure())
            return;
    }
    // The pay mode, reached by "去支付", leads back to the goods by one Esc.
    innerWalk("the pay mode", {QStringLiteral("quickPayLast")}, "quickMealCheckoutPayMain", "quickMealGoodsSpuPage",
              QStringLiteral("/quickMealMain"));
    // In the pay mode, a pay method asks the plate number first: closed by Esc, no payment follows.
    ASSERT_TRUE(tap("quickPayLast"));
    ASSERT_TRUE(passTime([&] { return onScreen("quickMealCheckoutPayMain") && onScreen("payTypeItem") && !RequestLoading::isShown(); }, 1000));
    ASSERT_TRUE(namePayMethods({QStringLiteral("payMethodCash"), QStringLiteral("payMethodScan")}));
    dialogWalk("the plate number a first payment asks", {QStringLiteral("payMethodScan")}, keysIn("/quickMealMain"),
               "orderShortCode");
    EXPECT_EQ(walks, 4);
}

// Its title bar's pages and the call-number pop-up, the member search, the order's remark and
// plate number and the goods pages' rule close or leave by one Esc each.
TEST_F(EscOnFastFoodTest, itsPagesAndDialogsAreLeftByOneEsc)
{
    server.setReply("shop/shopManage/v1/queryCallNumberConfig",
                    FakeReply::envelope("00", "ok", {{"detail", {{"callNumberFlag", "1"}, {"voiceCallFlag", "1"}}}}));
    const QString fastFood = QStringLiteral("/quickMealMain");
    ASSERT_TRUE(tap("titleBarButton_modeSwitch"));
    ASSERT_TRUE(passTime([&] { return routes() == QStringList{fastFood} && focusIn(fastFood); }, 2000))
        << routes().join(u' ').toStdString() << ", the focus in " << focusName().toStdString();
    for (const auto &[button, route] : {std::pair{"titleBarButton_orders", "/orderDetailMain"},
                                        std::pair{"titleBarButton_members", "/vipManagerMain"},
                                        std::pair{"titleBarButton_printers", "/configManager"},
                                        std::pair{"titleBarButton_more", "/moreView"}}) {
        walk(fastFood, {QString::fromLatin1(button)}, QString::fromLatin1(route));
        if (HasFatalFailure())
            return;
    }
    // The call-number pop-up, the member search, the order's remark and its plate number.
    for (const char *button :
         {"titleBarButton_callNumber", "quickMealVipButton", "quickMealRemarkButton", "quickMealTopWay", "quickMealSetRule"}) {
        dialogWalk(button, {QString::fromLatin1(button)}, keysIn("/quickMealMain"));
        if (HasFatalFailure())
            return;
    }
    EXPECT_EQ(walks, 4 + 5);
}

// The notice of a login ended elsewhere (the server's "JWT_KO" to a request the cashier's tap
// sent): Esc does what its one button "我知道了" does, and the login page has the keys.
TEST_F(EscOnTheWindowTest, theKickOutNoticeLeavesByOneEscToTheLogin)
{
    ASSERT_TRUE(tap("titleBarButton_personalCenter"));
    ASSERT_TRUE(until(keysInTheDrawer(), 5000)) << focusName().toStdString();
    server.setReply("shop/busiConfig/v1/queryVersion", FakeReply::envelope("JWT_KO", "elsewhere"));
    ASSERT_TRUE(tap("entryVersion"));
    ASSERT_TRUE(passTime([&] { return onScreen("alertContent") && focusInADialog() && !RequestLoading::isShown(); }, 1000))
        << focusName().toStdString();
    EXPECT_EQ(onScreen("alertContent")->property("text").toString(), Messages::text("token_third_expired"));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(escape());
    ASSERT_TRUE(passTime([&] { return onScreen("alertContent") == nullptr && currentRoute() == QStringLiteral("/login"); }, 2000))
        << "after Esc: " << routes().join(u' ').toStdString() << " " << openNames().join(u' ').toStdString();
    ASSERT_TRUE(until(keysIn("/login"), 5000)) << focusName().toStdString();
    EXPECT_EQ(openDialogs(), 0);
}

// The dine-in road: the opening dialog of a free table, and the ordering page it leads to.
class EscOnTheDineInRoadTest : public EscOnTheWindowTest {
protected:
    void serveLogin() override
    {
        WindowStageTest::serveLogin();
        const Json table = {{"areaId", "A1"}, {"codeDesc", "A01"}, {"tableId", "T1"}, {"tableStatus", "0"}, {"peopleNum", 4}};
        server.setReply("shop/tessaryBusi/v1/listCashierTable",
                        FakeReply::envelope("00", "ok",
                                            {{"rows", Json::array({{{"areaId", "A1"}, {"areaName", "大厅"},
                                                                    {"tableCodeList", Json::array({table})}}})}}));
        server.setReply("shop/tessaryBusi/v1/openTableV2", FakeReply::envelope("00", "ok", {{"busiOrderId", "B1"}}));
        server.setReply("shop/shopManage/v1/shopDetailByTableId", FakeReply::envelope("00", "ok", {{"detail", Json::object()}}));
    }
};
CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscOnTheDineInRoadTest);

TEST_F(EscOnTheDineInRoadTest, theOpeningDialogAndTheOrderingPageAreLeftByOneEsc)
{
    ASSERT_TRUE(passTime([&] { return onScreen("tableCard_A01") != nullptr; }, 1000));
    dialogWalk("open a table", {QStringLiteral("tableCard_A01")}, keysIn("/table"));
    walk(QStringLiteral("/table"), {QStringLiteral("tableCard_A01"), QStringLiteral("tableOpenConfirm")},
         QStringLiteral("/afterOrderMeal"));
    EXPECT_EQ(walks, 2);
}

// The dine-in checkout of a table to settle: its discount entries and pay methods open their
// dialogs, and the page leaves by one Esc.
class EscOnTheDineInCheckoutTest : public EscOnTheWindowTest {
protected:
    void serveLogin() override
    {
        WindowStageTest::serveLogin();
        const Json table = {{"areaId", "A1"}, {"codeDesc", "C12"}, {"tableId", "T12"}, {"tableStatus", "2"},
                            {"busiOrderId", "B12"}, {"peopleNowNum", 2}};
        server.setReply("shop/tessaryBusi/v1/listCashierTable",
                        FakeReply::envelope("00", "ok",
                                            {{"rows", Json::array({{{"areaId", "A1"}, {"areaName", "大厅"},
                                                                    {"tableCodeList", Json::array({table})}}})}}));
        const Json lines = Json::array({{{"itemId", "i-1"}, {"skuName", "宫保鸡丁"}, {"price", 3800}, {"num", 1}, {"spuType", "0"}}});
        server.setReply("shop/tessaryBusi/v1/previewOrderInfo",
                        FakeReply::envelope("00", "ok", {{"busiOrderId", "B12"}, {"goodsList", lines}, {"totalGoodsAmount", 3800},
                                                         {"goodsAmount", 3800}, {"totalAmount", 3800}}));
        server.setReply("shop/tessaryBusi/v1/queryPayList", FakeReply::envelope("00", "ok", {{"payList", Json::array()}}));
        const auto method = [](const char *id, const char *type, const char *name) {
            return Json{{"id", id}, {"paymentType", type}, {"paymentName", name}, {"cashierShow", "1"},
                        {"source", "3"}, {"status", "1"}, {"cashBoxOpen", "0"}};
        };
        server.setReply("shop/shopManage/v1/shopPaymentList",
                        FakeReply::envelope("00", "ok", {{"rows", Json::array({method("c1", "1", "现金"), method("s1", "2", "扫码支付")})}}));
        server.setReply("marketing/market/v1/cashierActList", FakeReply::envelope("00", "ok", {{"data", Json::array()}}));
    }
    // The checkout of table C12, opened by its tap, with its pay methods on screen.
    void openTheCheckout()
    {
        const QString checkout = QStringLiteral("/afterAccountCashier");
        ASSERT_TRUE(passTime([&] { return onScreen("tableCard_C12") != nullptr; }, 1000));
        ASSERT_TRUE(tap("tableCard_C12"));
        ASSERT_TRUE(passTime([&] { return currentRoute() == checkout && !RequestLoading::isShown() && focusIn(checkout); }, 2000))
            << routes().join(u' ').toStdString() << ", the focus in " << focusName().toStdString();
        ASSERT_TRUE(passTime([&] { return onScreen("discountEntry8") && onScreen("payTypeItem"); }, 1000));
    }
    // Names the operation panel's button that reads `caption`.
    static QQuickItem *panelButtonIn(QQuickItem *item, const QString &caption)
    {
        if (item->property("operationPanelButton").toBool() && item->property("caption").toString() == caption && drawn(item))
            return item;
        for (QQuickItem *child : item->childItems())
            if (QQuickItem *found = panelButtonIn(child, caption))
                return found;
        return nullptr;
    }
    bool namePanelButton(const QString &caption, const char *name)
    {
        QQuickItem *button = panelButtonIn(root(), caption);
        if (button)
            button->setObjectName(QString::fromLatin1(name));
        return button != nullptr;
    }
};
CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscOnTheDineInCheckoutTest);

TEST_F(EscOnTheDineInCheckoutTest, itsDialogsCloseAndThePageLeavesByOneEscEach)
{
    openTheCheckout();
    if (HasFatalFailure())
        return;
    dialogWalk("whole-bill discount", {QStringLiteral("discountEntry8")}, keysIn("/afterAccountCashier"));
    dialogWalk("reduction", {QStringLiteral("discountEntry9")}, keysIn("/afterAccountCashier"));
    dialogWalk("free order", {QStringLiteral("discountEntry10")}, keysIn("/afterAccountCashier"));
    ASSERT_TRUE(namePayMethods({QStringLiteral("payMethodCash"), QStringLiteral("payMethodScan")}));
    dialogWalk("the cash amount", {QStringLiteral("payMethodCash")}, keysIn("/afterAccountCashier"));
    ASSERT_TRUE(namePanelButton(QStringLiteral("退菜"), "returnDishesButton"));
    dialogWalk("the return-dishes drawer", {QStringLiteral("returnDishesButton")}, keysIn("/afterAccountCashier"));
    ASSERT_TRUE(namePanelButton(QStringLiteral("撤单"), "cancelOrderButton"));
    dialogWalk("cancel order", {QStringLiteral("cancelOrderButton")}, keysIn("/afterAccountCashier"));
    // The scan dialog closed by Esc: no scan was made, so no "扫码失败,请重新扫描" either.
    dialogWalk("the scan dialog", {QStringLiteral("payMethodScan")}, keysIn("/afterAccountCashier"));
    EXPECT_FALSE(toastsSeen.contains(Messages::text("vip_scanFailedToast")));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(escape());
    ASSERT_TRUE(passTime([&] { return routes() == QStringList{QStringLiteral("/table")}; }, 500)) << routes().join(u' ').toStdString();
    ASSERT_TRUE(until(keysIn("/table"), 5000)) << focusName().toStdString();
    EXPECT_EQ(walks, 7);
}

// A scanner's burst into the scan dialog pays with its code; while that payment is on its way its
// wait keeps Esc (the reason in the table below), and nothing is sent again.
TEST_F(EscOnTheDineInCheckoutTest, aScannedCodePaysAndThePaymentOnItsWayKeepsEsc)
{
    const QString payPath = QStringLiteral("shop/tessaryBusi/v1/postOrderPay");
    server.setReply(payPath, FakeReply::held(FakeReply::envelope("00", "ok")));
    openTheCheckout();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(namePayMethods({QStringLiteral("payMethodCash"), QStringLiteral("payMethodScan")}));
    ASSERT_TRUE(tap("payMethodScan"));
    ASSERT_TRUE(passTime([&] { return onScreen("scanPayByTextFormDialog") && focusInADialog(); }, 1000)) << focusName().toStdString();
    ASSERT_TRUE(settled());
    ASSERT_TRUE(scan(QStringLiteral("134567890123456789")));
    ASSERT_TRUE(until([&] { return server.heldCount() == 1; }, 10000)) << "no payment sent";
    const nlohmann::ordered_json body = nlohmann::ordered_json::parse(server.requestsTo(payPath).value(0).bodyText().toStdString());
    EXPECT_EQ(body.value("authCode", ""), "134567890123456789");
    ASSERT_TRUE(passTime([&] { return onScreen("scanPayByTextFormDialog") == nullptr && openDialogs() > 0 && focusInADialog(); }, 500))
        << openNames().join(u' ').toStdString() << ", the focus in " << focusName().toStdString();
    SCOPED_TRACE(keepsEsc()[2].what);
    const QStringList open = openNames();
    const int dialogs = openDialogs();
    ASSERT_TRUE(settled());
    ASSERT_TRUE(escape());
    ASSERT_TRUE(settled());
    EXPECT_EQ(openDialogs(), dialogs) << "the wait went on Esc";
    EXPECT_EQ(openNames(), open);
    EXPECT_EQ(server.requestsTo(payPath).size(), 1) << "the payment is sent once";
}

// The receivable's "抹零" menu, tapped on the checkout: choosing a custom amount closes the menu
// before its dialog opens, so nothing of the menu stays drawn over the dialog's dim layer; the
// amount typed is wiped off with one request, and the page has the keys again.
TEST_F(EscOnTheDineInCheckoutTest, theWipeMenuClosesBeforeTheCustomAmountDialogOpens)
{
    const QString wipePath = QStringLiteral("shop/tessaryBusi/v1/operateCashierDiscount");
    openTheCheckout();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(atRest());
    ASSERT_TRUE(passTime([&] { return onScreen("billReceivable") != nullptr; }, 1000));
    QQuickItem *receivable = onScreen("billReceivable");
    QQuickItem *action = nullptr;
    for (QQuickItem *item : findAll(QStringLiteral("billDetailAction")))
        if (receivable->isAncestorOf(item) && drawn(item))
            action = item;
    ASSERT_NE(action, nullptr);
    action->setObjectName(QStringLiteral("receivableWipe"));
    ASSERT_TRUE(tap("receivableWipe"));
    ASSERT_TRUE(passTime([&] { return onScreen("manualWipeOption4") != nullptr; }, 1000));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(tap("manualWipeOption4"));
    ASSERT_TRUE(passTime([&] { return onScreen("manualWipeKey_determine") != nullptr; }, 1000));
    ASSERT_TRUE(settled());
    EXPECT_EQ(onScreen("manualWipeOptionPanel"), nullptr) << "the menu stays drawn with the dialog";
    ASSERT_TRUE(tap("manualWipeKey_1"));
    ASSERT_TRUE(tap("manualWipeKey_determine"));
    ASSERT_TRUE(passTime([&] { return !server.requestsTo(wipePath).isEmpty() && onScreen("manualWipeAmountDialog") == nullptr; }, 1000));
    ASSERT_TRUE(atRest());
    EXPECT_EQ(server.requestsTo(wipePath).size(), 1);
    EXPECT_EQ(onScreen("manualWipeOptionPanel"), nullptr);
    EXPECT_TRUE(until(keysIn("/afterAccountCashier"), 5000)) << focusName().toStdString();
}

class EscKeptOnTheWindowTest : public EscOnTheWindowTest {
protected:
    bool logsInAtSetUp() const override { return false; }
};
CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscKeptOnTheWindowTest);

TEST_F(EscKeptOnTheWindowTest, theSyncCoverAndAForcedUpdateKeepEscForTheirReasons)
{
    for (const KeepsEsc &row : keepsEsc())
        EXPECT_NE(row.reason, nullptr) << row.what << " has no reason";
    // Esc while the login's data sync runs: the cover stays and the sync goes on to its end.
    logIn([&] {
        SCOPED_TRACE(keepsEsc()[0].what);
        ASSERT_TRUE(until([&] { return focusInADialog(); }, 5000)) << focusName().toStdString();
        ASSERT_TRUE(escape());
        ASSERT_TRUE(settled());
        EXPECT_NE(onScreen("progressDialog"), nullptr) << "the sync cover went on Esc";
        EXPECT_EQ(routes(), QStringList{QStringLiteral("/login")});
    });
    if (HasFatalFailure())
        return;
    // The server now forces an update: its offer keeps Esc.
    SCOPED_TRACE(keepsEsc()[1].what);
    server.setReply("shop/busiConfig/v1/queryVersion",
                    FakeReply::envelope("00", "ok",
                                        {{"detail", {{"versionName", "99.0.0.1"}, {"updateDesc", "Required"},
                                                     {"newUrl", "https://example.com/cashier-99.exe"},
                                                     {"forceUpdate", "1"}, {"toastUpdate", "1"}}}}));
    ASSERT_TRUE(tap("titleBarButton_personalCenter"));
    ASSERT_TRUE(until(keysInTheDrawer(), 5000)) << focusName().toStdString();
    ASSERT_TRUE(tap("entryVersion"));
    ASSERT_TRUE(passTime([&] { return onScreen("updateManagerDialog") && focusInADialog() && !RequestLoading::isShown(); }, 1000))
        << focusName().toStdString();
    EXPECT_EQ(onScreen("updateNotNow"), nullptr) << "a forced update offers no way past it";
    const int dialogs = openDialogs();
    ASSERT_TRUE(escape());
    ASSERT_TRUE(settled());
    EXPECT_NE(onScreen("updateManagerDialog"), nullptr) << "the forced update went on Esc";
    EXPECT_EQ(openDialogs(), dialogs);
}

// The login page's toolbox, before any login.
TEST_F(EscKeptOnTheWindowTest, theLoginPagesToolboxIsLeftByOneEsc)
{
    walk(QStringLiteral("/login"), {QStringLiteral("helperLink")}, QStringLiteral("/helper"));
    EXPECT_EQ(walks, 1);
}

} // namespace esc_on_the_window_test
