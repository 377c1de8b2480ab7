#include "module/quick_meal/quick_meal_wiring.h"
#include "module/quick_meal/checkout/quick_meal_checkout_hooks.h"
#include "module/quick_meal/goods/quick_meal_goods_browser_state.h"
#include "module/quick_meal/goods/quick_meal_goods_notifier.h"
#include "module/quick_meal/goods/quick_meal_main_utils.h"
#include "pub/manager/session_hooks.h"


#include "module/app_bar/selling_shell_hooks.h"
#include "module/config/cart_ports.h"
#include "module/config/order_code/order_code_cart.h"
#include "module/config/commission/quick_meal_person_select.h"
#include "module/quick_meal/checkout/quick_meal_checkout_pay_utils.h"
#include "module/config/fast_food_state_port.h"
#include "module/config/order_list_settle_port.h"
#include "module/options/options_line_session.h"
#include "module/quick_meal/quick_meal_operation_panel_utils.h"
#include "module/quick_meal/quick_meal_providers.h"
#include "module/quick_meal/quick_meal_shop_trolley_state.h"
#include "pub/service/check_goods_utils.h"
#include "pub/widget/custom_quick_pay_state.h"
#include "pub/widget/dialog/submit_order_abnormal_tip_logic.h"
#include "pub/widget/navigation/routers.h"

namespace {

// The fast-food cart as the line builder, the option dialogs and the completeness check see it.
class QuickMealCartPorts final : public FastFoodCartPort, public OptionsLineReceiver, public CheckGoodsCart {
public:
    static QuickMealCartState &cart() { return QuickMealCartState::instance(); }

    // FastFoodCartPort
    QList<GoodsInfo> cartLines() const override { return cart().goodsList(); }
    bool isWholePack() const override { return cart().isWholePack(); }
    void addGoodsToTrolley(GoodsInfo line, bool wholePack) override { cart().addGoodsToTrolley(std::move(line), wholePack); }
    QString lastGoodsInfoSkuId() const override { return cart().lastGoodsInfoSkuId(); }
    void setLastGoodsInfoSkuId(QString skuId) override { cart().setLastGoodsInfoSkuId(std::move(skuId)); }
    void goodsCalculate() override { QuickMealOperationPanelUtils::startCalculate(); }
    void selectGoodsInfoIndex(int index) override { cart().changeSelectIndex(index); }
    void setSelectedGoodsInfo(GoodsInfo line) override { cart().setSelectGoodsInfo(std::move(line)); }
    void clearPackageSubGoodsSelectIndex() override { cart().changeSubSelectIndex(std::nullopt); }
    void updateGoodsNum(qint64 amount, bool increase, int index) override
    {
        QuickMealOperationPanelUtils::updateGoodsNum(amount, increase, index);
    }
    void openSpecificationMethod(std::optional<GoodsInfo> line, bool isAdd) override
    {
        QuickMealOperationPanelUtils::openSpecificationMethod(std::move(line), isAdd);
    }
    void updateGoodsSpuTotalItem(const TabBarBadgeEvent &event) override { cart().updateGoodsSpuTotalItem(event); }

    // OptionsLineReceiver
    void updateSelectedLine(GoodsInfo line) override
    {
        QuickMealOperationPanelUtils::writePanelChange(std::move(line));
    }

    // CheckGoodsCart
    QList<GoodsInfo> goodsList() const override { return cart().goodsList(); }
    void selectLine(qsizetype index) override
    {
        cart().changeSelectIndex(int(index));
        cart().changeSubSelectIndex(std::nullopt);
    }
    void selectSubItem(qsizetype index, qsizetype subIndex) override
    {
        cart().changeSelectIndex(int(index));
        cart().changeSubSelectIndex(int(subIndex));
    }
    void openOptionPanel() override { QuickMealOperationPanelUtils::openSpecificationMethod(std::nullopt, false); }
};

// The fast-food cart as the order-code dialog sees it: the plate and the table go through the
// checkout's updates; skipping marks the checkout.
class QuickMealOrderCodeCart final : public OrderCodeCart {
public:
    std::optional<QString> dishesCode() const override { return QuickMealCartState::instance().dishesCode(); }
    void updateDishesCode(std::optional<QString> code) override { QuickMealCheckoutPayUtils::updateDishesCode(std::move(code)); }
    std::optional<TableInfo> tableInfo() const override { return QuickMealCartState::instance().tableInfo(); }
    QCoro::Task<> updateTableId(std::optional<TableInfo> table) override
    {
        co_await QuickMealCheckoutPayUtils::updateTableId(std::move(table));
    }
    void setSkip() override { QuickMealCheckoutState::instance().setIsSkip(true); }
};

// The quick-pay panel under the fast-food cart pays through the checkout's payment engine.
class QuickMealQuickPayHost final : public QuickPayHost {
public:
    QCoro::Task<> selectCommission() override
    {
        QuickMealCheckoutState &checkout = QuickMealCheckoutState::instance();
        co_await QuickMealPersonSelectUtils::isShowSelectCommission(checkout.payList(), checkout.depositPayList());
    }
    void addCouponPay() override { QuickMealCheckoutState::instance().addCouponPay(); }
    void toPay(PayTypeInfo method) override
    {
        QuickPayHost::writeLog(QStringLiteral("直接点单快捷支付: ") + method.paymentName.value_or(QString()));
        QuickMealCheckoutPayUtils::toPay(std::move(method));
    }
    void showCheckout() override { InDishes::instance().setState(false); }
    bool refusesPayment() const override { return QuickMealCartState::instance().calculationStatus().refusesPayment(); }
};

} // namespace

void QuickMealWiring::registerControllers() { Routers::add(Routes::route("/quickMealMain", "QuickMealMain")); }

void QuickMealWiring::install()
{
    registerControllers();
    static QuickMealCartPorts ports;
    SellingCartPorts::setFastFood(&ports);
    OptionsCarts::setFastFood(&ports);
    CheckGoodsUtils::setQuickMealCart(&ports);
    // The order-code dialog hands the plate and the table to the fast-food cart.
    static QuickMealOrderCodeCart orderCodeCart;
    OrderCodeCart::installFastFood(&orderCodeCart);
    // The quick-pay panel under the fast-food cart.
    static QuickMealQuickPayHost quickPayHost;
    QuickPayHost::installFastFood(&quickPayHost);
    // The title bar's must-order goods and first group page, the data sync's activities.
    SellingShellHooks &shell = SellingShellHooks::current();
    shell.initMustList = [] { QuickMealCartState::instance().initMustList(); };
    shell.fastFoodCashierActList = [](bool showError) -> QCoro::Task<> {
        co_await QuickMealCartState::instance().loadCashierActList(showError);
    };
    shell.fastFoodActivities = [](QList<CashierActListEntityData> activities) {
        QuickMealCartState::instance().setCashierActList(std::move(activities));
    };
    // The data sync's shop configuration sets the cart's order-way hint, as the login does.
    shell.changeDishesTableCodeValue = [](QString orderWay) {
        QuickMealShopTrolleyTopWayHint::instance().changeDishesTableCodeValue(orderWay);
    };
    // A refused order's notice prices the cart again with the server's changed goods: the flag
    // goes with exactly one calculation.
    SubmitOrderAbnormalTipLogic::setQuickMealRecalculate([]() -> QCoro::Task<> {
        QuickMealCartState::instance().setGoodsModifyIsUpdateInfo(true);
        co_await QuickMealOperationPanelUtils::goodsCalculate();
        QuickMealCartState::instance().setGoodsModifyIsUpdateInfo(std::nullopt);
    });
    // Leaving fast food for the tables shows the first group page on the way back.
    shell.resetFastFoodGroupPage = [] { QuickMealSingleLinePageIndexNotifier::instance().setValue(0); };
    // The settings page empties the order when the shop leaves its mixed mode; the personal centre
    // shows and follows the cart header's order-way hint.
    FastFoodStatePort &state = FastFoodStatePort::instance();
    state.clearCart = [] { return QuickMealOperationPanelUtils::clearShoppingTrolley(); };
    state.orderWayHint = [] { return QuickMealShopTrolleyTopWayHint::instance().text(); };
    state.onOrderWayHintChanged = [](QObject *context, std::function<void()> changed) {
        QObject::connect(&QuickMealShopTrolleyTopWayHint::instance(), &QuickMealNotifier::changed, context,
                         std::move(changed));
    };
    // The order records leave alone the order the fast-food checkout still holds, and follow it.
    OrderListSettlePort &records = OrderListSettlePort::instance();
    records.fastFoodHeldOrder = [] { return QuickMealCheckoutState::instance().busiOrderId().value_or(QString()); };
    records.onFastFoodHeldOrderChanged = [](QObject *context, std::function<void()> changed) {
        QObject::connect(&QuickMealCheckoutState::instance(), &QuickMealNotifier::published, context,
                         [changed = std::move(changed)](const QString &name) {
                             if (name == QLatin1String("busiOrderIdProvider"))
                                 changed();
                         });
    };
    // The user's own logout clears the fast-food cart.
    SessionSteps::program().clearFastFoodCartForLogout = [] { QuickMealShopTrolleyUtils::clearShoppingTrolley(true); };
    // The payment engine behind the checkout port, the checkout page and the wait dialog.
    QuickMealCheckoutHooks::install();

    // ---- fast-food goods browser ----
    static const bool connected = [] {
        // Each count change the cart makes reaches the browser's card and tab badges.
        QObject::connect(&QuickMealCartState::instance(), &QuickMealCartState::badgeChanged,
                         &QuickMealGoodsNotifier::instance(),
                         [](const TabBarBadgeEvent &event) { QuickMealGoodsNotifier::instance().updateGoodsSpuTotalItem(event); });
        return true;
    }();
    Q_UNUSED(connected)
    // Goods pushes and goods-list reloads reach the fast-food browser while its screen is open.
    QuickMealMainUtils::installGoodsRouting();
}
