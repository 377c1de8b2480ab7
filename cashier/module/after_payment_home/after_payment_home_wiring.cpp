#include "module/after_payment_home/after_payment_home_wiring.h"

#include "module/after_payment_home/order_meal/after_shopping_trolley_logic.h"
#include "module/after_payment_home/order_meal/order_meal_hooks.h"
#include "module/after_payment_home/table/after_payment_home_state.h"
#include "module/after_payment_home/table/after_payment_reverse_order_flag_notifier.h"
#include "module/after_payment_home/table/change_combine_table_logic.h"
#include "module/after_payment_home/table/list_cashier_table_logic.h"
#include "module/after_payment_home/table/table_search_logic.h"
#include "module/app_bar/selling_shell_hooks.h"
#include "module/cashier/cashier_mqtt_utils.h"
#include "module/checkout_dialogs/cancel_order_hooks.h"
#include "module/member/member_information_logic.h"
#include "module/peripheral/display/serial_util.h"
#include "module/peripheral/scale/electronic_scale_weight_provider.h"
#include "module/product_search/search_state_notifier.h"
#include "module/scanner/blind_scan_handler.h"
#include "module/scanner/global_scan_manager.h"
#include "module/config/coupon_verify_util.h"
#include "module/config/order_list_settle_port.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "net/mqtt/mqtt_entity.h"
#include "pub/widget/navigation/controller_registry.h"
#include "module/cashier/list_goods_spu_controller.h"
#include "module/operation_panel_widget/order_meal_operation_panel_logic.h"
#include "pub/widget/navigation/routers.h"

namespace {

void dineInGoodsPushes()
{
    AfterPaymentHomeState::GoodsPushSink &sink = AfterPaymentHomeState::goodsPushSink();
    sink.mqttRefreshGoods = [](const MqttEntity &message) {
        if (const MqttGoodsContent *goods = message.contentAs<MqttGoodsContent>())
            CashierMqttUtils::mqttRefreshGoods(*goods);
    };
    sink.mqttRefreshGoodsNext = [] { CashierMqttUtils::mqttRefreshGoodsNext(); };
    sink.mqttRefreshGoodsChangeListener = [](const TabBarBadgeEvent &event) {
        CashierMqttUtils::mqttRefreshGoodsChangeListener(event);
    };
}

bool dineInPriceDisplayOn()
{
    return SpManager::getBool(QString::fromLatin1(SpKeys::digitalDisplaySwitch), false).value_or(false);
}

// The scan manager's page-bound callback of the ordering views.
void dineInScans()
{
    OrderMealHooks &orderMeal = OrderMealHooks::instance();
    orderMeal.registerBlindScan = [](QObject *page, const QString &pageType, bool orderPage,
                                     OrderMealHooks::BlindScanCallback callback) {
        GlobalScanManager::instance().registerCallbackWithContext(
            page,
            [callback](const QString &code, const BlindScanResult &result) {
                callback(code, blindScanTypeName(result.type), result.platform);
            },
            BlindScanContext{pageType, orderPage});
    };
    orderMeal.unregisterBlindScan = [](QObject *page) { GlobalScanManager::instance().unregisterCallbackWithContext(page); };
}

// The data-sync dialog sees the table screen exactly while its route holds the controller.
void dineInShell()
{
    SellingShellHooks &hooks = SellingShellHooks::current();
    hooks.tableScreenRegistered = [] {
        return ControllerRegistry::instance().contains(QStringLiteral("ListCashierTableLogic"));
    };
    hooks.refreshTables = []() -> QCoro::Task<bool> { co_return co_await ListCashierTableLogic::to()->refreshApi(); };
}

// A table's order cancelled in its dialog: the customer screen and the price display as the
// ordering page leaves them.
void dineInCancelOrder()
{
    CancelOrderHooks &hooks = CancelOrderHooks::instance();
    hooks.showCustomerBanner = [] { order_meal_out::showSubBannerPage(); };
    hooks.resetPriceDisplay = [] { order_meal_out::resetPriceDisplay(); };
}

// The order records settle a dine-in order on its table, or hand a reopened one to it.
void dineInOrderList()
{
    OrderListSettlePort &port = OrderListSettlePort::instance();
    port.openTables = [] { ListCashierTableLogic::to(); };
    port.settleTableOrder = [](const DetailMainEntity &order, bool changeMode) {
        if (ListCashierTableLogic *table = ListCashierTableLogic::to())
            table->toSettleAccountsFromOrderList(order, changeMode);
    };
    port.reopenTableOrder = [](const ReopenedTableOrder &order, bool changeMode) {
        if (ListCashierTableLogic *table = ListCashierTableLogic::to())
            table->reverseCheckout(order.areaId, order.busiOrderId, order.tableName, order.guests, order.tableId,
                                   changeMode);
    };
}

} // namespace

void AfterPaymentHomeWiring::installOrderMeal()
{
    OrderMealHooks &hooks = OrderMealHooks::instance();
    hooks.isGroupPurchaseVerificationGoods = [](const GoodsInfo &line) {
        return CouponVerifyUtil::instance().isGroupPurchaseVerificationGoods(line);
    };
    hooks.finishVerificationCouponGoods = [] { CouponVerifyUtil::instance().finishVerificationCouponGoods(); };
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
        if (const std::optional<GroupBuyPlatform> which = groupBuyPlatformFrom(platform))
            BlindScanHandler::handleGroupFirstVerify(code, *which);
    };
}

void AfterPaymentHomeWiring::installDevices()
{
    // The ordering cart's price-display amounts and resets go to the serial display (only while
    // "digitalDisplaySwitch" is on); its continuous-weighing anchor to the scale's provider.
    OrderMealHooks &hooks = OrderMealHooks::instance();
    hooks.writePriceDisplay = [](const QString &amount) {
        if (dineInPriceDisplayOn())
            SerialUtil::instance().writeByteLEDByAddress(amount);
    };
    hooks.resetPriceDisplay = [] {
        if (dineInPriceDisplayOn())
            SerialUtil::instance().resetZero();
    };
    hooks.subtractContinuousWeigh = [](qint64 grams) { ContinuousWeighProvider::instance().subtract(grams); };
    hooks.resetContinuousWeigh = [] { ContinuousWeighProvider::instance().reset(); };
}

void AfterPaymentHomeWiring::registerControllers()
{
    // The table page and the dine-in ordering page.
    Routers::add(Routes::route("/table", "AfterPaymentHome",
                               Routes::binding("AfterPaymentHomeBinding",
                                               {Routes::c<ListCashierTableLogic>(), Routes::c<ChangeCombineTableLogic>(),
                                                Routes::c<TableSearchBoxLogic>(), Routes::c<TableSearchLogic>()}),
                               RouteTransition::none));
    Routers::add(Routes::route("/afterOrderMeal", "AfterOrderMeal",
                               Routes::binding("AfterOrderMealBinding",
                                               {Routes::c<AfterShoppingTrolleyLogic>(), Routes::c<OrderMealOperationPanelLogic>(),
                                                Routes::c<ListGoodsSpuController>("after")})));
    AfterShoppingTrolleyLogic::registerType();
    // Also answers the repository's table-screen questions (RepositoryHooks.tableScreenRegistered
    // and singleTableCalculateSettleAmount).
    ListCashierTableLogic::registerType();
    // The members' changes of a table reach its amount while the table screen is open.
    MemberInformationLogic::tableRecompute() = [](const QString &tableId) {
        if (!ListCashierTableLogic::isRegistered())
            return;
        if (ListCashierTableLogic *tables = ListCashierTableLogic::to())
            tables->singleTableCalculateSettleAmount(std::nullopt, tableId);
    };
    ChangeCombineTableLogic::registerType();
    TableSearchBoxLogic::registerType();
    TableSearchLogic::registerType();
}

void AfterPaymentHomeWiring::install()
{
    registerControllers();
    dineInGoodsPushes();
    installOrderMeal();
    installDevices();
    dineInScans();
    dineInShell();
    dineInCancelOrder();
    dineInOrderList();
}
