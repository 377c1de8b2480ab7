// Esc on the program's real window, as a cashier meets it: from a fresh login, without a click on
// a field first, every page reached by its taps is left by one Esc, and the page beneath has the
// keys again; every dialog opened by its caller's tap is closed by one Esc and nothing else
// happens. X gives Esc its text ("\x1b"), which the offscreen walks (way_back_flow_test.cpp) never
// send. A page or dialog that keeps Esc is listed with its reason.
#include "window_stage.h"


#include <QQuickItem>

namespace esc_on_the_window_test {

class EscOnTheWindowTest : public WindowStageTest {
protected:
    void SetUp() override
    {
        WindowStageTest::SetUp();
        if (HasFatalFailure())
            return;
        startProgram();
        if (HasFatalFailure())
            return;
        logIn();
    }

    // The page reached by tapping `taps` one after another (each once it is on screen), over
    // `beneath`; one Esc, and `beneath` is back with the keys.
    void walk(const QString &beneath, const QStringList &taps, const QString &route)
    {
        SCOPED_TRACE(("to " + route + " by " + taps.join(u' ')).toStdString());
        ASSERT_TRUE(until([&] { return focusIn(beneath); }, 5000)) << focusName().toStdString();
        const QStringList below = routes();
        for (const QString &name : taps) {
            ASSERT_TRUE(passTime([&] { return onScreen(name) != nullptr; }, 1000)) << "no " << name.toStdString();
            ASSERT_TRUE(tap(name.toLatin1().constData())) << name.toStdString();
        }
        ASSERT_TRUE(passTime([&] { return currentRoute() == route && !RequestLoading::isShown() && focusIn(route); }, 2000))
            << "on " << routes().join(u' ').toStdString() << ", the focus in " << focusName().toStdString();
        ASSERT_TRUE(settled());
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
        ASSERT_TRUE(settled());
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

} // namespace esc_on_the_window_test
