/*
 * Keeps two replaceable callbacks in one process-wide object and calls them through free
 * functions. A callback left empty is logged by name rather than called, as calling an empty
 * std::function throws.
 */
#include "module/checkout_dialogs/cancel_order_hooks.h"

#include "pub/log/unset_seam_log.h"

CancelOrderHooks &CancelOrderHooks::instance()
{
    static CancelOrderHooks hooks;
    return hooks;
}

SeamEntries CancelOrderHooks::entries() const
{
    // These names match the ones logged below; change both together.
    return {{QStringLiteral("CancelOrderHooks.showCustomerBanner"), bool(showCustomerBanner)},
            {QStringLiteral("CancelOrderHooks.resetPriceDisplay"), bool(resetPriceDisplay)}};
}

namespace cancel_order_out {

void showCustomerBanner()
{
    if (const auto &show = CancelOrderHooks::instance().showCustomerBanner)
        show();
    else
        UnsetSeamLog::once(QStringLiteral("CancelOrderHooks.showCustomerBanner"));
}

void resetPriceDisplay()
{
    if (const auto &reset = CancelOrderHooks::instance().resetPriceDisplay)
        reset();
    else
        UnsetSeamLog::once(QStringLiteral("CancelOrderHooks.resetPriceDisplay"));
}

} // namespace cancel_order_out
