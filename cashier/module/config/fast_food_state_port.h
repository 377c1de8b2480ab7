#pragma once

#include "utils/seam_entry.h"

// What the screens beside fast food (the settings, the personal centre) read of and do to the
// fast-food screen's app-wide order, which outlives the screen. Fast food lies above them and
// installs the entries at start; an entry nobody installed writes the unset-seam line once and does
// its plain default.

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>

class QObject;

struct FastFoodStatePort {
    // The order emptied and priced again, as when the shop leaves its mixed mode. Default: nothing.
    std::function<QCoro::Task<>()> clearCart;
    // The hint the cart's header shows while neither a table nor a plate is chosen, in the current
    // language. Default: the empty text.
    std::function<QString()> orderWayHint;
    // Calls `changed` after every change of that hint until `context` goes. Default: never.
    std::function<void(QObject *context, std::function<void()> changed)> onOrderWayHintChanged;

    static FastFoodStatePort &instance();
    // Each entry of this seam with whether it is set (for the seam manifest).
    SeamEntries entries() const;
};

// The calls through the port, each with its unset-seam line.
namespace fast_food_state {
QCoro::Task<> clearCart();
QString orderWayHint();
void onOrderWayHintChanged(QObject *context, std::function<void()> changed);
} // namespace fast_food_state
