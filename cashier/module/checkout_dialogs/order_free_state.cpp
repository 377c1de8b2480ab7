#include "module/checkout_dialogs/order_free_state.h"

#include "intl/messages.h"
#include "module/cart_dialogs/cart_dialog_support.h"
#include "pub/log/log_work.h"
#include "pub/manager/shop_manager.h"
#include "pub/widget/dialog/pay/checkout_ports.h"
#include "utils/app_toast.h"

OrderFreeState::OrderFreeState(QObject *parent)
    : ReasonChoice(LocalRemarkLogic::List::freeReasonList, parent)
{
}

bool OrderFreeState::confirm(QQuickItem *view)
{
    if (reason().isEmpty()) {
        AppToast::showToastCenter(Messages::text(QStringLiteral("tips_mark_fist")));
        return false;
    }
    handOver(reason());
    cart_dialogs::closeDialogOf(view);
    return true;
}

void OrderFreeState::handOver(const QString &reason) const
{
    if (ShopManager::instance()._shopBusinessModeType == ShopBusinessModeType::fastFood) {
        CheckoutDialogCalls *checkout = _isFromQuickMeal
            ? static_cast<CheckoutDialogCalls *>(CheckoutPorts::quickMealCheckout())
            : CheckoutPorts::payFirstDialogs();
        if (checkout)
            checkout->orderFree(reason);
        else
            LogWork::writeLog(_isFromQuickMeal ? QStringLiteral("OrderFree: no fast-food checkout is open")
                                               : QStringLiteral("OrderFree: the pay-first counter is not wired"),
                              LogErrorType::exceptionError);
        return;
    }
    AfterAccountCashierPort *checkout = CheckoutPorts::afterAccountCashier();
    if (!checkout) {
        LogWork::writeLog(QStringLiteral("OrderFree: no dine-in checkout is open"), LogErrorType::exceptionError);
        return;
    }
    OrderDiscount discount;
    discount.discountType = QStringLiteral("10");
    discount.remark = reason;
    checkout->orderFree(discount);
}

#include "moc_order_free_state.cpp"
