#pragma once

#include "pub/widget/dialog/dialog_kind.h"

// The dine-in checkout's own dialogs.
namespace AfterAccountDialogs {

// Asked before a payment while the order still holds dishes that wait for the table's call: true
// when the cashier goes on, none when the alert was closed. Its controller is made for the
// opening and reads the held lines from the checkout cart.
extern const DialogKind<NoDialogInputs, bool> dinnerReadyAlert;

void add();
} // namespace AfterAccountDialogs
