#include "module/quick_meal/quick_meal_checkout_pay_hooks.h"
#include "module/quick_meal/checkout/quick_meal_checkout_pay_utils.h"

#include "module/quick_meal/quick_meal_providers.h"
#include "pub/log/unset_seam_log.h"

QuickMealCheckoutPayHooks &QuickMealCheckoutPayHooks::instance()
{
    static QuickMealCheckoutPayHooks hooks;
    return hooks;
}

SeamEntries QuickMealCheckoutPayHooks::entries() const
{
    return {{QStringLiteral("QuickMealCheckoutPayHooks.toPay"), bool(toPay)},
            {QStringLiteral("QuickMealCheckoutPayHooks.shouldProcessFinishClick"), bool(shouldProcessFinishClick)},
            {QStringLiteral("QuickMealCheckoutPayHooks.shouldDirectSubmitOrder"), bool(shouldDirectSubmitOrder)},
            {QStringLiteral("QuickMealCheckoutPayHooks.couponPay"), bool(couponPay)},
            {QStringLiteral("QuickMealCheckoutPayHooks.finishOrder"), bool(finishOrder)},
            {QStringLiteral("QuickMealCheckoutPayHooks.zeroYuanPayment"), bool(zeroYuanPayment)},
            {QStringLiteral("QuickMealCheckoutPayHooks.getRemainMoney"), bool(getRemainMoney)},
            {QStringLiteral("QuickMealCheckoutPayHooks.onlyCouponPayInPayList"), bool(onlyCouponPayInPayList)},
            {QStringLiteral("QuickMealCheckoutPayHooks.cancelPayment"), bool(cancelPayment)},
            {QStringLiteral("QuickMealCheckoutPayHooks.cancelScanPayment"), bool(cancelScanPayment)},
            {QStringLiteral("QuickMealCheckoutPayHooks.cancelJifenPay"), bool(cancelJifenPay)},
            {QStringLiteral("QuickMealCheckoutPayHooks.removeFavourableByUniqueId"), bool(removeFavourableByUniqueId)},
            {QStringLiteral("QuickMealCheckoutPayHooks.updateOrderDiscount"), bool(updateOrderDiscount)},
            {QStringLiteral("QuickMealCheckoutPayHooks.updateActId"), bool(updateActId)},
            {QStringLiteral("QuickMealCheckoutPayHooks.updateCouponEntity"), bool(updateCouponEntity)},
            {QStringLiteral("QuickMealCheckoutPayHooks.updateTel"), bool(updateTel)},
            {QStringLiteral("QuickMealCheckoutPayHooks.removeDepositPay"), bool(removeDepositPay)},
            {QStringLiteral("QuickMealCheckoutPayHooks.earnestMoneyConsumptionCancel"), bool(earnestMoneyConsumptionCancel)},
            {QStringLiteral("QuickMealCheckoutPayHooks.isShowSelectCommission"), bool(isShowSelectCommission)}};
}
