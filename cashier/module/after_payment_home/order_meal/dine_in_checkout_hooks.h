#pragma once

#include "utils/seam_entry.h"

// What the dine-in ordering page asks of the dine-in checkout, which stands above it: after an
// order the split bill's goods are emptied and, when `resetFlag`, the split bill is turned off; an
// order cancelled while the checkout is open logs the checkout's member out. The checkout installs
// both (AfterAccountWiring::installDineInJoins); an empty entry logs the unset seam once and does
// nothing.

#include <functional>

struct DineInCheckoutHooks {
    std::function<void(bool resetFlag)> resetSplitBillAfterOrder;
    std::function<void()> logoutCheckoutMember;

    static DineInCheckoutHooks &instance();
    // Each entry of this seam with whether it is set (for the seam manifest).
    SeamEntries entries() const;
};

// The calls through the hooks, each with its unset-seam line.
namespace dine_in_checkout_out {
void resetSplitBillAfterOrder(bool resetFlag);
void logoutCheckoutMember();
} // namespace dine_in_checkout_out
