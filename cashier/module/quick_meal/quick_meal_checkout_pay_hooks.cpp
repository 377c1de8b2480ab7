/*
 * Keeps one shared set of payment callbacks, created on first use, and reports whether its
 * deposit-unbinding entry is set.
 */
#include "module/quick_meal/quick_meal_checkout_pay_hooks.h"

QuickMealCheckoutPayHooks &QuickMealCheckoutPayHooks::instance()
{
    static QuickMealCheckoutPayHooks hooks;
    return hooks;
}

SeamEntries QuickMealCheckoutPayHooks::entries() const
{
    return {{QStringLiteral("QuickMealCheckoutPayHooks.earnestMoneyConsumptionCancel"), bool(earnestMoneyConsumptionCancel)}};
}
