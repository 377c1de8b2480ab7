#pragma once

#include "pub/widget/dialog/dialog_kind.h"

// The pay-first counter's dialogs.
namespace AdvancePaymentHomeDialogs {

struct OrderShortCodeInputs {
    Q_GADGET
    Q_PROPERTY(bool isFromQuickMeal MEMBER isFromQuickMeal)
public:
    // Opened from the fast-food cart (its cart takes the code) rather than the pay-first one.
    bool isFromQuickMeal = false;
};
// Where the order goes (a number plate, a table, or both): true once confirmed or skipped, none
// when closed.
extern const DialogKind<OrderShortCodeInputs, bool> orderShortCode;

void add();
} // namespace AdvancePaymentHomeDialogs
