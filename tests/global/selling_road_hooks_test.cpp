#include "global/app_service_hooks.h"
#include "pub/widget/navigation/controller_registry.h"
#include "module/after_payment_home/order_meal/order_meal_hooks.h"
#include "module/after_payment_home/table/after_payment_home_state.h"
#include "module/after_payment_home/table/after_payment_reverse_order_flag_notifier.h"
#include "module/app_bar/selling_shell_hooks.h"
#include "module/product_search/search_state_notifier.h"
#include "module/config/coupon_verify_util.h"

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
    EXPECT_TRUE(order.isVerifyFlowInProgress());
    EXPECT_TRUE(SellingShellHooks::current().verifyFirstInProgress());
    order.finishVerificationCouponGoods();
    EXPECT_FALSE(CouponVerifyUtil::instance().isVerificationCouponGoods);

    AfterPaymentReverseOrderFlagNotifier::instance().changeReverseOrderFlag(true);
    EXPECT_TRUE(order.reverseOrderFlag());
    order.clearReverseOrderFlag();
    EXPECT_FALSE(AfterPaymentReverseOrderFlagNotifier::instance().isReverseOrder());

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
