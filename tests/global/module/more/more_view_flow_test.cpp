// The More page through the program's wiring: opened from the selling screens' title bar, its
// tiles in both languages, the gates they ask, the mixed shop's home switches, the back office
// and the call-number check.
#include "more_flow_fixture.h"
#include "log_capture.h"

#include "module/app_bar/cashier_main_title_bar_logic.h"
#include "module/app_bar/selling_shell_hooks.h"
#include "module/more/back_office.h"
#include "module/more/more_view_logic.h"
#include "pub/constants/flag_codes.h"
#include "pub/widget/dialog/request_loading.h"
#include "stand_in_browser.h"

#include <QClipboard>
#include <QImage>
#include <QDesktopServices>
#include <QGuiApplication>

#include <cstdlib>

namespace more_view_flow_test {

class MoreViewFlowTest : public MoreFlowTest {
protected:
    // As the selling screens' title bar opens it.
    void openMore()
    {
        CashierMainTitleBarLogic bar;
        bar.tap(QStringLiteral("more"));
        ASSERT_TRUE(until([] { return AppNavigator::instance().currentRoute() == QStringLiteral("/moreView"); }));
        ASSERT_TRUE(showsNow("moreView"));
    }
    QStringList tileTitles() const
    {
        QStringList out;
        QQuickItem *grid = onScreen(QStringLiteral("moreGrid"));
        if (!grid)
            return out;
        for (QQuickItem *title : harness->findAll(QStringLiteral("moreItemTitle")))
            if (grid->isAncestorOf(title))
                out << title->property("text").toString();
        return out;
    }
};

TEST_F(MoreViewFlowTest, aManagerSeesTheShopAndAllEighteenTilesInBothLanguages)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        loadRoot(language, country);
        openMore();
        EXPECT_EQ(onScreen(QStringLiteral("moreShopName"))->property("text").toString(), QStringLiteral("Noodle Bar 面馆"));
        EXPECT_EQ(onScreen(QStringLiteral("moreShopCode"))->property("text").toString(),
                  Messages::text("label_value").arg(Messages::text("shopCode"), QStringLiteral("S7")));
        const QStringList titles = tileTitles();
        ASSERT_EQ(titles.size(), 18);
        EXPECT_EQ(titles.first(), Messages::text("orderForm"));
        EXPECT_EQ(titles.at(1), Messages::text("more_table"));
        EXPECT_EQ(titles.last(), Messages::text("set_setup"));
        // Three rows: 7, 7 and 4 tiles.
        QQuickItem *first = onScreen(QStringLiteral("moreTile_orderForm"));
        QQuickItem *eighth = onScreen(QStringLiteral("moreTile_aggregatedTakeout"));
        QQuickItem *fifteenth = onScreen(QStringLiteral("moreTile_earnest_money_deposit_title"));
        ASSERT_TRUE(first && eighth && fifteenth);
        EXPECT_EQ(eighth->x(), first->x());
        EXPECT_GT(eighth->y(), first->y());
        EXPECT_GT(fifteenth->y(), eighth->y());
        picture("more_view", language, country);
        // The deposit tile is drawn in the tiles' blue as the others are, not as a white tile.
        const QImage shot = harness->grab();
        const auto bluePixels = [&](QQuickItem *tile) {
            const QRect area = tile->mapRectToScene(QRectF(0, 0, tile->width(), tile->height())).toAlignedRect()
                                   .intersected(shot.rect());
            int count = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x) {
                    const QColor c = shot.pixelColor(x, y);
                    if (std::abs(c.red() - 0x16) < 40 && std::abs(c.green() - 0x78) < 40 && std::abs(c.blue() - 0xF2) < 40)
                        ++count;
                }
            return count;
        };
        EXPECT_GT(bluePixels(first), 0);
        EXPECT_GT(bluePixels(fifteenth), bluePixels(first) / 3) << "the deposit tile is not drawn as the others";
        ASSERT_TRUE(tapOnScreen("moreBack"));
        EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/login"));
        AppNavigator::instance().replaceAll(QStringLiteral("/notFound"));
        harness->processEvents();
        harness.reset();
    }
}

// A gated tile opens its page only when the gate grants it; the printers and stalls tiles open
// the print settings on their tab.
TEST_F(MoreViewFlowTest, gatedTilesOpenTheirPageOnlyWhenGranted)
{
    loadRoot();
    openMore();
    gate.grant = false;
    ASSERT_TRUE(tapOnScreen("moreTile_reportForms"));
    EXPECT_EQ(gate.asked, QList<StaffPermissionType>{StaffPermissionType::reportQuery});
    EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/moreView"));

    gate.grant = true;
    ASSERT_TRUE(tapOnScreen("moreTile_reportForms"));
    EXPECT_EQ(routes(), (QStringList{"/login", "/moreView", "/managementMain"}));
    // The reports page asked for its first figures; their loading cover goes with the replies.
    ASSERT_TRUE(harness->waitFor([] { return !RequestLoading::isShown(); }));
    ASSERT_TRUE(AppNavigator::instance().pop());
    ASSERT_TRUE(showsNow("moreView"));

    ASSERT_TRUE(tapOnScreen("moreTile_sellClear"));
    EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/sellClearView"));
    EXPECT_EQ(gate.asked.size(), 2) << "sold-out management asks no gate";
}

TEST_F(MoreViewFlowTest, aMixedShopSwitchesItsHomeScreenAfterAPause)
{
    loadRoot();
    openMore();
    ASSERT_TRUE(tapOnScreen("moreTile_more_table"));
    EXPECT_EQ(ShopManager::instance()._shopBusinessModeType, ShopBusinessModeType::dinner);
    EXPECT_EQ(ShopManager::instance().isSwitchBusinessMode, std::optional<bool>(true));
    after(MoreViewLogic::homeSwitchDelayMs - 1);
    EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/moreView"));
    after(1);
    ASSERT_TRUE(until([] { return AppNavigator::instance().currentRoute() == QStringLiteral("/table"); }));
    EXPECT_EQ(routes(), QStringList{"/table"});
    // No fetch after the switch: the open-shift check a login starts is not asked.
    after(2000);
    EXPECT_TRUE(server.requestsTo(QStringLiteral("/report/tessaryReport/v1/queryShiftDataStatus")).isEmpty());
}

TEST_F(MoreViewFlowTest, theModeAlreadyShownOnlyClosesThePage)
{
    ShopManager::instance()._shopBusinessModeType = ShopBusinessModeType::dinner;
    loadRoot();
    openMore();
    ASSERT_TRUE(tapOnScreen("moreTile_more_table"));
    EXPECT_EQ(routes(), QStringList{"/login"});
    EXPECT_FALSE(ShopManager::instance().isSwitchBusinessMode.has_value());
}

// The back office: the address goes to the browser and the clipboard, then the tip tells how to
// log in; closing it starts the data sync.
TEST_F(MoreViewFlowTest, theBackOfficeOpensInTheBrowserIsCopiedAndTellsHowToLogIn)
{
    StandInBrowser browser;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
    loadRoot("zh", "HK");
    openMore();
    ASSERT_TRUE(tapOnScreen("moreTile_tessaryBackground"));
    EXPECT_EQ(gate.asked, QList<StaffPermissionType>{StaffPermissionType::webMng});
    ASSERT_TRUE(showsNow("tipsDialog"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    ASSERT_EQ(browser.opened.size(), 1);
    const QString address = browser.opened.first().toString(QUrl::FullyEncoded);
    EXPECT_TRUE(address.contains(QStringLiteral("/web/?lang=zh-TW&userInfo="))) << address.toStdString();
    EXPECT_FALSE(address.contains(QStringLiteral("token-7")));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), BackOffice::address());
    EXPECT_EQ(onScreen(QStringLiteral("tipsContent"))->property("text").toString(), Messages::text("tessaryManageLoginTips"));

    ASSERT_TRUE(tapOnScreen("tipsButton"));
    EXPECT_TRUE(showsNow("progressDialog")) << "the data sync follows the tip";
}

// Without a browser the address is still copied, the notice says so instead of "opened", and the
// address with the user's record reaches neither a log line nor the console (Qt's own warning of
// the missing browser included).
TEST_F(MoreViewFlowTest, withoutABrowserTheNoticeSaysTheAddressWasOnlyCopiedAndNothingLogsIt)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}, std::pair{"de", "DE"}}) {
        SCOPED_TRACE(language);
        LogCapture log;
        loadRoot(language, country);
        openMore();
        ASSERT_TRUE(tapOnScreen("moreTile_tessaryBackground"));
        ASSERT_TRUE(showsNow("tipsDialog"));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), BackOffice::address());
        EXPECT_EQ(onScreen(QStringLiteral("tipsContent"))->property("text").toString(),
                  Messages::text("tessaryManageNoBrowserTips"));
        picture("back_office_no_browser", language, country);
        const QString query = BackOffice::address().mid(BackOffice::address().indexOf(u'?'));
        for (const QString &line : log.lines()) {
            EXPECT_FALSE(line.contains(QStringLiteral("userInfo"))) << line.toStdString();
            EXPECT_FALSE(line.contains(query)) << line.toStdString();
        }
        EXPECT_FALSE(log.matching(QStringLiteral("链接丢失了:")).isEmpty()) << "the refusal is still logged, without the query";
    }
}

TEST_F(MoreViewFlowTest, theCallNumberTileRespectsTheShopsSwitch)
{
    loadRoot();
    openMore();
    ASSERT_TRUE(tapOnScreen("moreTile_call_food_pick_up_logo_title"));
    EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/callFoodPickUpMain")) << "no configuration yet";
    // The call-number page's first fetch covers the screen until its reply is in.
    ASSERT_TRUE(harness->waitFor([] { return !RequestLoading::isShown(); }));
    ASSERT_TRUE(AppNavigator::instance().pop());
    ASSERT_TRUE(showsNow("moreView"));

    SellingShellHooks hooks;
    hooks.callNumberFlag = [] { return std::optional<QString>(QString(Flag::no)); };
    SellingShellHooks::install(hooks);
    ASSERT_TRUE(tapOnScreen("moreTile_call_food_pick_up_logo_title"));
    EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/moreView"));
    ASSERT_FALSE(toasts.toasts.empty());
    EXPECT_EQ(toasts.toasts.back().message, Messages::text("call_food_pick_up_setup_switch_close_tips"));
    EXPECT_TRUE(toasts.toasts.back().center);
}

} // namespace more_view_flow_test

