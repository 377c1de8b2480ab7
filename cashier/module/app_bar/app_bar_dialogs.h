#pragma once

#include "pub/widget/dialog/dialog_kind.h"

class ProgressDialogLogic;

// The title bar's dialogs.
namespace AppBarDialogs {
// The data sync: a fresh controller per opening, which always runs its refresh step before the
// catalogue; completes when the dialog has closed itself.
extern const DialogKind<NoDialogInputs, void> synData;

// The controller of the data-sync dialog opened last and still open; nullptr when none is.
ProgressDialogLogic *openSynDataLogic();

void add();
} // namespace AppBarDialogs
