#include "global/app_service_hooks.h"
#include "global/seam_manifest.h"
#include "module/peripheral/peripheral_wiring.h"
#include "module/product_search/product_search_wiring.h"
#include "module/scanner/scanner_wiring.h"
#include "pub/widget/navigation/controller_registry.h"
#include "module/config/order_meal_hooks.h"
#include "module/config/after_payment_home_state.h"
#include "module/app_bar/cashier_main_title_bar_logic.h"
#include "module/app_bar/selling_shell_hooks.h"
#include "module/product_search/search_state_notifier.h"
#include "module/config/coupon_verify_util.h"
#include "pub/widget/dialog/overlay_manager.h"
#include "pub/widget/navigation/app_navigator.h"

#include <gtest/gtest.h>

#include <algorithm>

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

// The selling core's shared cart hooks are answered by the features that own what they reach: each
// feature's wiring installs exactly its own entries, and the seam manifest names that feature.
TEST(SellingRoadHooks, eachAnsweringFeatureInstallsItsOwnSharedCartEntries)
{
    struct Case {
        const char *feature;
        void (*install)();
        QStringList entries;
    };
    const Case cases[] = {
        {"peripheral", &PeripheralWiring::install,
         {"OrderMealHooks.writePriceDisplay", "OrderMealHooks.resetPriceDisplay", "OrderMealHooks.subtractContinuousWeigh",
          "OrderMealHooks.resetContinuousWeigh"}},
        {"product_search", &ProductSearchWiring::install, {"OrderMealHooks.setSearchQuery"}},
        {"scanner", &ScannerWiring::install,
         {"OrderMealHooks.handleProductBarcode", "OrderMealHooks.handleGroupFirstVerify", "OrderMealHooks.registerBlindScan",
          "OrderMealHooks.unregisterBlindScan"}},
    };
    const std::vector<SeamRow> &rows = SeamManifest::rows();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.feature);
        OrderMealHooks::instance() = OrderMealHooks();
        c.install();
        QStringList set;
        for (const SeamEntry &entry : OrderMealHooks::instance().entries())
            if (entry.set)
                set << entry.name;
        EXPECT_EQ(set, c.entries);
        for (const QString &name : c.entries) {
            const auto row = std::find_if(rows.cbegin(), rows.cend(), [&](const SeamRow &r) { return name == QLatin1String(r.seam); });
            ASSERT_NE(row, rows.cend()) << name.toStdString();
            EXPECT_EQ(row->state, SeamState::installed) << name.toStdString();
            EXPECT_STREQ(row->feature, c.feature) << name.toStdString();
        }
    }
    // The program's whole wiring again, for the cases after this one.
    OrderMealHooks::instance() = OrderMealHooks();
    AppServiceHooks::install();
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
