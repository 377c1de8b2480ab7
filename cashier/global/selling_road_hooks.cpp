/*
 * Fills the callback sets through which the table screen, the selling shell and the ordering page
 * reach features they do not call directly. The callbacks capture nothing and fetch their target
 * when they run, so installing them does not need the screens to exist yet. The shell and the
 * ordering page read the same in-progress flag of CouponVerifyUtil, whose record store is the
 * pay-first coupon provider.
 */
#include "global/selling_road_hooks.h"

#include "pub/widget/navigation/controller_registry.h"
#include "global/quick_pay_program_host.h"
#include "global/sub_screen_senders.h"
#include "module/advance_payment_home/providers/advance_coupon_provider.h"
#include "module/after_payment_home/order_meal/order_meal_hooks.h"
#include "module/after_payment_home/table/after_payment_home_state.h"
#include "module/after_payment_home/table/after_payment_reverse_order_flag_notifier.h"
#include "module/after_payment_home/table/list_cashier_table_logic.h"
#include "module/app_bar/selling_shell_hooks.h"
#include "module/cashier/cashier_mqtt_utils.h"
#include "module/product_search/search_state_notifier.h"
#include "module/scanner/blind_scan_handler.h"
#include "module/vouches_verify/coupon_verify_util.h"
#include "net/mqtt/mqtt_entity.h"
#include "pub/provider/coupon_providers.h"
#include "pub/widget/provider/quick_pay_quick_payment_list_notifier.h"

namespace {
void installGoodsPushes()
{
    // The sink is changed in place through this reference; filling a copy would leave the table
    // screen's own sink unset.
    AfterPaymentHomeState::GoodsPushSink &sink = AfterPaymentHomeState::goodsPushSink();
    sink.mqttRefreshGoods = [](const MqttEntity &message) {
        // A message whose content is not MqttGoodsContent gives null here and is dropped without a
        // refresh.
        if (const MqttGoodsContent *goods = message.contentAs<MqttGoodsContent>())
            CashierMqttUtils::mqttRefreshGoods(*goods);
    };
    sink.mqttRefreshGoodsNext = [] { CashierMqttUtils::mqttRefreshGoodsNext(); };
    sink.mqttRefreshGoodsChangeListener = [](const TabBarBadgeEvent &event) {
        CashierMqttUtils::mqttRefreshGoodsChangeListener(event);
    };
}

void installSellingShell()
{
    // Filled as a local and moved into install() whole, unlike OrderMealHooks below, whose shared
    // instance is changed entry by entry.
    SellingShellHooks hooks;
    hooks.tableScreenRegistered = [] {
        // Looked up by name: the text must equal the key the table controller is registered under,
        // or the answer stays false.
        return ControllerRegistry::instance().contains(QStringLiteral("ListCashierTableLogic"));
    };
    hooks.refreshTables = []() -> QCoro::Task<bool> { co_return co_await ListCashierTableLogic::to()->refreshApi(); };
    hooks.saveQuickPaymentList = [](QList<PayTypeInfo> list) {
        QuickPayQuickPaymentListNotifier::instance().saveQuickPaymentList(std::move(list));
    };
    hooks.verifyFirstInProgress = [] { return CouponVerifyUtil::instance().isVerificationCouponGoods; };
    // The voucher state: the data sync's switch and the shop's voucher methods.
    hooks.updateCouponEnable = [](bool on) { CouponEnable::couponEnableProvider().setState(on); };
    hooks.updateNewCouponType = [](QList<PayTypeInfo> methods) {
        CouponTypeList::couponTypeListProvider().updateNewCouponType(coupon_providers::voucherMethods(methods));
    };
    // The data sync's customer-screen configuration goes to the customer screen.
    hooks.querySecondaryScreenConfig = [] { return sub_screen::querySecondaryScreenConfig(); };
    SellingShellHooks::install(std::move(hooks));
}

void installOrderMeal()
{
    OrderMealHooks &hooks = OrderMealHooks::instance();
    hooks.isGroupPurchaseVerificationGoods = [](const GoodsInfo &line) {
        return CouponVerifyUtil::instance().isGroupPurchaseVerificationGoods(line);
    };
    hooks.finishVerificationCouponGoods = [] { CouponVerifyUtil::instance().finishVerificationCouponGoods(); };
    // The id is taken by value because a coroutine can suspend, and a reference to the caller's
    // string might be dangling when it resumes. The two empty optionals leave the record id as the
    // only key passed for the revoke.
    hooks.revokeVerificationCouponFirst = [](QString verificationRecordId) -> QCoro::Task<bool> {
        co_return co_await CouponVerifyUtil::instance().revokeVerificationCouponFirst(
            CouponRevokeType::record, std::nullopt, std::nullopt, std::move(verificationRecordId));
    };
    hooks.isVerifyFlowInProgress = [] { return CouponVerifyUtil::instance().isVerificationCouponGoods; };
    hooks.reverseOrderFlag = [] { return AfterPaymentReverseOrderFlagNotifier::instance().isReverseOrder(); };
    hooks.clearReverseOrderFlag = [] { AfterPaymentReverseOrderFlagNotifier::instance().changeReverseOrderFlag(false); };
    hooks.setSearchQuery = [](const QString &query) { SearchStateNotifier::searchStateProvider().updateSpuList(query); };
    // A product barcode blind scanning left to the ordering page goes into its cart.
    hooks.handleProductBarcode = [](const QString &code, std::function<void(const QString &)> fallback) {
        BlindScanHandler::handleProductBarcode(code, std::move(fallback));
    };
    // A voucher blind scanning left to an ordering view is verified before ordering.
    hooks.handleGroupFirstVerify = [](const QString &code, const QString &platform) {
        // A platform text that maps to no GroupBuyPlatform starts no verification.
        if (const std::optional<GroupBuyPlatform> which = groupBuyPlatformFrom(platform))
            BlindScanHandler::handleGroupFirstVerify(code, *which);
    };
    // The verify-first vouchers of the pay-first cart are kept by its coupon-record state.
    CouponVerifyUtil::setRecordStore(&advanceCouponProvider());
    // Clears the same provider that was just set as the record store, so the records kept by the
    // verification flow go with it.
    hooks.clearAdvanceCouponRecords = [] { advanceCouponProvider().clearRecords(); };
}
} // namespace

void SellingRoadHooks::install()
{
    // The initialiser of a function-local static runs once, even with concurrent first calls;
    // later calls find it done and skip the lambda, so no hook is set a second time.
    static const bool done = [] {
        installGoodsPushes();
        installSellingShell();
        installOrderMeal();
        // The quick-pay panel pays through the pay-first counter's bill.
        QuickPayProgramHost::install();
        return true;
    }();
    Q_UNUSED(done)
}
