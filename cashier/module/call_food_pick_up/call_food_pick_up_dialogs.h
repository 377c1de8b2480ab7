#pragma once

#include "pub/widget/dialog/dialog_kind.h"

// The call numbers' dialogs.
namespace CallFoodPickUpDialogs {

// The call-number screen as a pop-up over the selling screens. Its controller, made for each
// opening, owns the pop-up's lists and keypads, all of which die with the dialog. A tap outside
// does not close it, the cross does; the opener waits until it has closed.
extern const DialogKind<NoDialogInputs, void> callPickUpAlert;

void add();
} // namespace CallFoodPickUpDialogs
