#pragma once

#include "pub/widget/dialog/dialog_kind.h"

// The order-code dialog the pay-first counter and the fast-food checkout share: where the order
// goes, a number plate, a table or both.
namespace OrderCodeDialogs {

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
} // namespace OrderCodeDialogs
