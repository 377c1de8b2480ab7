#pragma once

#include "utils/seam_entry.h"

#include <functional>

// What the cancel-the-order dialog asks of the dine-in road once a table's order is cancelled: the
// customer screen goes back to its banner and the serial price display back to zero. The road lies
// above the dialogs and installs both at start; an entry nobody installed logs the unset seam once
// and does nothing.
struct CancelOrderHooks {
    std::function<void()> showCustomerBanner;
    std::function<void()> resetPriceDisplay;

    static CancelOrderHooks &instance();
    // Each entry of this seam with whether it is set (for the seam manifest).
    SeamEntries entries() const;
};

// The calls through the hooks, each with its unset-seam line.
namespace cancel_order_out {
void showCustomerBanner();
void resetPriceDisplay();
} // namespace cancel_order_out
