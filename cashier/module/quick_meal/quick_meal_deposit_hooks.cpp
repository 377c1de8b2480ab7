/*
 * Keeps the single shared deposit hook object, built on first use, and reports whether its entry
 * is set.
 */
#include "module/quick_meal/quick_meal_deposit_hooks.h"

QuickMealDepositHooks &QuickMealDepositHooks::instance()
{
    static QuickMealDepositHooks hooks;
    return hooks;
}

SeamEntries QuickMealDepositHooks::entries() const
{
    return {{QStringLiteral("QuickMealDepositHooks.earnestMoneyConsumptionCancel"), bool(earnestMoneyConsumptionCancel)}};
}
