#include "module/advance_payment_home/logic/advance_checkout_dialog_calls.h"

#include "module/advance_payment_home/logic/advance_bill_logic.h"
#include "module/advance_payment_home/logic/advance_shopping_trolley_logic.h"
#include "module/config/cashier_order_way_logic.h"
#include "pub/log/log_work.h"
#include "pub/widget/dialog/submit_order_abnormal_tip_logic.h"

namespace {
AdvanceShoppingTrolleyLogic *payFirstCart() { return AdvanceShoppingTrolleyLogic::find(); }
} // namespace

AdvanceCheckoutDialogCalls &AdvanceCheckoutDialogCalls::instance()
{
    static AdvanceCheckoutDialogCalls calls;
    return calls;
}

void AdvanceCheckoutDialogCalls::install()
{
    CheckoutPorts::setPayFirstDialogs(&instance());
    // A refused submission's notice prices the counter's bill again with the goods refreshed.
    SubmitOrderAbnormalTipLogic::setAdvanceRecalculate([] {
        if (AdvanceBillLogic *bill = AdvanceBillLogic::find())
            bill->orderView(false, true);
        else
            LogWork::writeLog(QStringLiteral("order notice: the pay-first bill is not open"), LogErrorType::exceptionError);
    });
}

void AdvanceCheckoutDialogCalls::orderFree(const QString &reason)
{
    AdvanceShoppingTrolleyLogic *cart = payFirstCart();
    if (!cart) {
        LogWork::writeLog(QStringLiteral("orderFree: the pay-first cart is not open"), LogErrorType::exceptionError);
        return;
    }
    OrderDiscount free;
    free.discountType = QStringLiteral("10");
    free.remark = reason;
    cart->updateDiscount(free);
    Q_EMIT cart->updated();
    if (AdvanceBillPort *bill = CheckoutPorts::advanceBill()) {
        bill->finishZeroAmountOrder();
        return;
    }
    // Without a bill nothing can be paid: the cart at least shows the free order.
    LogWork::writeLog(QStringLiteral("orderFree: no pay-first bill is open; the order is recalculated only"),
                      LogErrorType::exceptionError);
    cart->goodsCalculate();
}

std::optional<QString> AdvanceCheckoutDialogCalls::memberPhone() const
{
    const AdvanceShoppingTrolleyLogic *cart = payFirstCart();
    if (!cart)
        return std::nullopt;
    return cart->tel;
}

std::optional<OrderDiscount> AdvanceCheckoutDialogCalls::orderDiscount() const
{
    const AdvanceShoppingTrolleyLogic *cart = payFirstCart();
    return cart ? wholeOrderDiscountOf(cart->orderDiscount) : std::nullopt;
}

QList<DiscountInfo> AdvanceCheckoutDialogCalls::billDiscounts() const
{
    const AdvanceBillPort *bill = CheckoutPorts::advanceBill();
    return bill ? bill->discountList().value_or(QList<DiscountInfo>()) : QList<DiscountInfo>();
}

void AdvanceCheckoutDialogCalls::clearMemberContact()
{
    AdvanceShoppingTrolleyLogic *cart = payFirstCart();
    if (!cart)
        return;
    // The cart's own updateTel recalculates when the phone goes; the activity set after this
    // recalculates once for all.
    cart->countryDialCode.clear();
    cart->tel.reset();
    cart->name.reset();
    cart->setCouponEntity(std::nullopt, false);
}

void AdvanceCheckoutDialogCalls::clearOrderDiscount()
{
    if (AdvanceShoppingTrolleyLogic *cart = payFirstCart())
        cart->updateDiscount(OrderDiscount());
}

void AdvanceCheckoutDialogCalls::removeFavourableByUniqueId(const QString &uniqueId)
{
    if (AdvanceShoppingTrolleyLogic *cart = payFirstCart())
        cart->removeFavourableByUniqueId(uniqueId, false);
}

void AdvanceCheckoutDialogCalls::updateActId(const std::optional<QString> &actId)
{
    AdvanceShoppingTrolleyLogic *cart = payFirstCart();
    if (!cart)
        return;
    cart->actId = actId;
    cart->setIsUpdateInfo();
    Q_EMIT cart->updated();
    cart->goodsCalculate(true);
}

void AdvanceCheckoutDialogCalls::applyCashierOrderWay(const QString &way)
{
    CashierOrderWayLogic::to()->update();
    if (!wayDropsPlate(way))
        return;
    if (AdvanceShoppingTrolleyLogic *cart = payFirstCart())
        cart->setDishCode(std::nullopt);
}
