#pragma once

#include "pub/widget/dialog/dialog_kind.h"

// The personal centre's dialogs.
namespace UserInfoDialogs {
// The change-password dialog: a fresh controller per opening, so every opening starts empty and
// no typed password outlives its dialog.
extern const DialogKind<NoDialogInputs, void> changePassword;
// Whether this register becomes the main cashier: true once confirmed.
extern const DialogKind<NoDialogInputs, bool> mainCashier;

void add();
} // namespace UserInfoDialogs
