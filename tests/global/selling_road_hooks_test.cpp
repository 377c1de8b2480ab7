#include "global/app_service_hooks.h"
#include "pub/widget/navigation/controller_registry.h"
#include "module/config/order_meal_hooks.h"
#include "module/after_payment_home/table/after_payment_home_state.h"
#include "module/app_bar/cashier_main_title_bar_logic.h"
#include "module/app_bar/selling_shell_hooks.h"
#include "module/product_search/search_state_notifier.h"
#include "module/config/coupon_verify_util.h"
#include "pub/widget/dialog/overlay_manager.h"
#include "pub/widget/navigation/app_navigator.h"

#include <gtest/gtest.h>

// The program's own wiring joins the selling screens: what one screen asks through its seam is
// answered by the screen or service that owns it.
TEST(SellingRoadHooks, TheProgramsWiringAnswersTheScreensSeams)
{
    AppServiceHooks::install();

    const AfterPaymentHomeState::GoodsPushSink &sink = AfterPaymentHomeState::goodsPushSink();
    EXPECT_TRUE(sink.mqttRefreshGoods && sink.mqttRefreshGoodsNext && sink.mqttRefreshGoodsChangeListener);

    OrderMealHooks &order = OrderMealHooks::instance();
    CouponVerifyUtil::instance().isVerificationCouponGoods = true;
    EXPECT_TRUE(CashierMainTitleBarLogic::tapInterrupt()) << "the title bar sees the flow in progress";
    CouponVerifyUtil::instance().finishVerificationCouponGoods();
    EXPECT_FALSE(CashierMainTitleBarLogic::tapInterrupt());

    order.setSearchQuery(QStringLiteral("niu"));
    EXPECT_EQ(SearchStateNotifier::searchStateProvider().queryName(), QStringLiteral("niu"));

    // The data-sync dialog sees the table screen exactly while its route holds the controller.
    constexpr int owner = 5151;
    EXPECT_FALSE(SellingShellHooks::current().tableScreenRegistered());
    ControllerRegistry::instance().put(QStringLiteral("ListCashierTableLogic"), QString(), owner);
    EXPECT_TRUE(SellingShellHooks::current().tableScreenRegistered());
    ControllerRegistry::instance().releaseOwner(owner);
    EXPECT_FALSE(SellingShellHooks::current().tableScreenRegistered());
}

// While a verified voucher's goods are being added, a tap on the title bar only closes the pop-ups
// attached to the screen: an overlay dialog stays, and the bar neither goes back nor opens anything.
TEST(SellingRoadHooks, aTitleBarTapDuringTheVerifyFirstFlowOnlyClosesTheAttachedPopups)
{
    AppServiceHooks::install();
    AppNavigator &nav = AppNavigator::instance();
    nav.replaceAll(QStringLiteral("/titleBarTestFirst"));
    nav.push(QStringLiteral("/titleBarTestSecond"));
    const qsizetype depth = nav.stack().size();
    OverlayManager &overlays = OverlayManager::instance();
    OverlayOptions attached;
    attached.attached = true;
    attached.tag = QStringLiteral("optionsPanel");
    OverlayOptions dialog;
    dialog.tag = QStringLiteral("notice");
    const QUrl view(QStringLiteral("qrc:/none.qml"));
    const int panel = overlays.show(view, {}, attached);
    const int notice = overlays.show(view, {}, dialog);

    CouponVerifyUtil::instance().isVerificationCouponGoods = true;
    CashierMainTitleBarLogic bar;
    bar.back();
    EXPECT_FALSE(overlays.contains(panel)) << "the attached pop-up is closed";
    EXPECT_TRUE(overlays.contains(notice));
    EXPECT_EQ(nav.stack().size(), depth) << "the bar did not go back";

    // Once the flow has ended the bar goes back as always.
    CouponVerifyUtil::instance().isVerificationCouponGoods = false;
    const int again = overlays.show(view, {}, attached);
    bar.back();
    EXPECT_TRUE(overlays.contains(again));
    EXPECT_EQ(nav.stack().size(), depth - 1);
    overlays.closeAll();
    nav.replaceAll(QStringLiteral("/"));
}
