/*
 * Keeps one shared set of callbacks and forwards the ordering page's two requests to them, so
 * ordering code calls plain functions without knowing the checkout. entries() reports the hooks
 * under the same names that the unset-seam log lines use.
 */
#include "module/after_payment_home/order_meal/dine_in_checkout_hooks.h"

#include "pub/log/unset_seam_log.h"

DineInCheckoutHooks &DineInCheckoutHooks::instance()
{
    static DineInCheckoutHooks hooks;
    return hooks;
}

namespace dine_in_checkout_out {

void resetSplitBillAfterOrder(bool resetFlag)
{
    // Calling an empty std::function throws std::bad_function_call, so the hook is tested before
    // each call.
    if (DineInCheckoutHooks::instance().resetSplitBillAfterOrder)
        DineInCheckoutHooks::instance().resetSplitBillAfterOrder(resetFlag);
    else
        UnsetSeamLog::once(QStringLiteral("DineInCheckoutHooks.resetSplitBillAfterOrder"));
}

void logoutCheckoutMember()
{
    if (DineInCheckoutHooks::instance().logoutCheckoutMember)
        DineInCheckoutHooks::instance().logoutCheckoutMember();
    else
        UnsetSeamLog::once(QStringLiteral("DineInCheckoutHooks.logoutCheckoutMember"));
}

} // namespace dine_in_checkout_out

SeamEntries DineInCheckoutHooks::entries() const
{
    return {{QStringLiteral("DineInCheckoutHooks.resetSplitBillAfterOrder"), bool(resetSplitBillAfterOrder)},
            {QStringLiteral("DineInCheckoutHooks.logoutCheckoutMember"), bool(logoutCheckoutMember)}};
}
