#include "module/advance_payment_home/advance_payment_home_wiring.h"

#include "module/advance_payment_home/logic/advance_bill_logic.h"
#include "module/advance_payment_home/logic/advance_checkout_dialog_calls.h"
#include "module/advance_payment_home/logic/advance_operation_panel_main_logic.h"
#include "module/advance_payment_home/logic/advance_shopping_trolley_logic.h"
#include "module/config/order_code/order_code_cart.h"
#include "module/config/cashier_order_way_logic.h"
#include "module/advance_payment_home/logic/cashier_state_logic.h"
#include "module/advance_payment_home/logic/program_bill_services.h"
#include "module/cashier/list_goods_spu_controller.h"
#include "module/config/order_list_settle_port.h"
#include "module/on_account/search_on_account_logic.h"
#include "module/take_order/take_order_logic.h"
#include "pub/service/check_goods_utils.h"
#include "pub/widget/custom_quick_pay_state.h"
#include "pub/widget/navigation/routers.h"

namespace {

// The pay-first cart as the check before payment sees it: the cart open at the moment of the
// check (an empty cart when none is, which passes).
class PayFirstCheckCart final : public CheckGoodsCart {
public:
    QList<GoodsInfo> goodsList() const override
    {
        const AdvanceShoppingTrolleyLogic *cart = AdvanceShoppingTrolleyLogic::find();
        return cart ? cart->goodsList : QList<GoodsInfo>();
    }
    void selectLine(qsizetype index) override
    {
        if (AdvanceShoppingTrolleyLogic *cart = AdvanceShoppingTrolleyLogic::find())
            cart->setSelectPos(int(index));
    }
    void selectSubItem(qsizetype index, qsizetype subIndex) override
    {
        if (AdvanceShoppingTrolleyLogic *cart = AdvanceShoppingTrolleyLogic::find())
            cart->setSubSelectPos(int(index), int(subIndex));
    }
    bool isOptionPanelOpen() const override
    {
        const AdvanceOperationPanelMainLogic *panel = AdvanceOperationPanelMainLogic::find();
        return panel && panel->specificationOpen;
    }
    void openOptionPanel() override
    {
        if (AdvanceShoppingTrolleyLogic *cart = AdvanceShoppingTrolleyLogic::find())
            cart->openSpecificationMethod(std::nullopt);
    }
};

// The pay-first cart as the order-code dialog sees it: the cart open at the moment (nothing while
// none is); skipping the choice marks the bill.
class PayFirstOrderCodeCart final : public OrderCodeCart {
public:
    std::optional<QString> dishesCode() const override
    {
        const AdvanceShoppingTrolleyLogic *cart = AdvanceShoppingTrolleyLogic::find();
        return cart ? cart->dishCode : std::nullopt;
    }
    void updateDishesCode(std::optional<QString> code) override
    {
        if (AdvanceShoppingTrolleyLogic *cart = AdvanceShoppingTrolleyLogic::find())
            cart->setDishCode(std::move(code));
    }
    std::optional<TableInfo> tableInfo() const override
    {
        const AdvanceShoppingTrolleyLogic *cart = AdvanceShoppingTrolleyLogic::find();
        return cart ? cart->tableInfo : std::nullopt;
    }
    QCoro::Task<> updateTableId(std::optional<TableInfo> table) override
    {
        if (AdvanceShoppingTrolleyLogic *cart = AdvanceShoppingTrolleyLogic::find())
            co_await cart->setTableId(std::move(table));
    }
    void setSkip() override
    {
        if (AdvanceBillLogic *bill = AdvanceBillLogic::to())
            bill->setSkip();
    }
    void watch(QObject *context, std::function<void()> changed) override
    {
        if (const AdvanceShoppingTrolleyLogic *cart = AdvanceShoppingTrolleyLogic::find())
            QObject::connect(cart, &AdvanceShoppingTrolleyLogic::updated, context, std::move(changed));
    }
};

// The quick-pay panel under the counter's cart pays through the open bill.
class PayFirstQuickPayHost final : public QuickPayHost {
public:
    QCoro::Task<> selectCommission() override { co_await AdvanceBillLogic::selectCommission(); }
    void toPay(PayTypeInfo method) override
    {
        if (AdvanceBillLogic *bill = openBill()) {
            QuickPayHost::writeLog(QStringLiteral("先付快捷支付: ") + method.paymentName.value_or(QString()));
            bill->toPay(std::move(method));
        }
    }
    void showCheckout() override
    {
        AdvanceBillLogic *bill = openBill();
        if (!bill)
            return;
        // The bill is calculated in the background while the counter shows it.
        bill->orderView();
        bill->showDishes(false);
    }
    bool refusesPayment() const override
    {
        const AdvanceShoppingTrolleyLogic *cart = AdvanceShoppingTrolleyLogic::find();
        return cart && cart->calculation.refusesPayment();
    }

private:
    static AdvanceBillLogic *openBill()
    {
        AdvanceBillLogic *bill = AdvanceBillLogic::find();
        if (!bill)
            QuickPayHost::writeLog(QStringLiteral("先付账单未打开, 忽略"));
        return bill;
    }
};

} // namespace

void AdvancePaymentHomeWiring::registerControllers()
{
    AdvanceShoppingTrolleyLogic::registerType();
    AdvanceOperationPanelMainLogic::registerType();
    // The pay-first counter's order way (the order-way dialog signals it).
    CashierOrderWayLogic::registerType();
    AdvanceBillLogic::registerType();
    // The pay-first counter's view flag (ordering or paying).
    CashierStateLogic::registerType();
    Routers::add(Routes::route(
        "/home", "AdvancePaymentHome",
        Routes::binding("AdvancePaymentHomeBinding",
                        {Routes::c<CashierStateLogic>(), Routes::c<CashierOrderWayLogic>(), Routes::c<TakeOrderLogic>(),
                         Routes::c<AdvanceShoppingTrolleyLogic>(), Routes::c<AdvanceOperationPanelMainLogic>(),
                         Routes::c<AdvanceBillLogic>(), Routes::c<ListGoodsSpuController>("advance"),
                         Routes::c<SearchOnAccountLogic>()})));
}

void AdvancePaymentHomeWiring::install()
{
    registerControllers();
    // The free-order, activity and order-way dialogs reach the counter's cart and bill.
    AdvanceCheckoutDialogCalls::install();
    // The bill's card terminal is the edition's own terminal object.
    static ProgramAdvanceBillServices cardTerminal;
    AdvanceBillServices::install(&cardTerminal);
    // Quick pay and the member balance payment check the pay-first cart's required choices first.
    static PayFirstCheckCart checkCart;
    CheckGoodsUtils::setAdvanceCart(&checkCart);
    // The order-code dialog hands the plate and the table to the pay-first cart.
    static PayFirstOrderCodeCart orderCodeCart;
    OrderCodeCart::installPayFirst(&orderCodeCart);
    // The quick-pay panel under the counter's cart.
    static PayFirstQuickPayHost quickPayHost;
    QuickPayHost::installPayFirst(&quickPayHost);
    // The order records leave alone the order the counter's bill still holds (no bill controller:
    // none held).
    OrderListSettlePort::instance().payFirstHeldOrder = [] {
        const AdvanceBillLogic *bill = AdvanceBillLogic::find();
        return bill ? bill->busiOrderId() : QString();
    };
}
