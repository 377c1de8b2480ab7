#pragma once

// Opens the scan-pay wait dialog's view. The checkouts reach it through ScanPayWaitDialog::show,
// whose opener install() sets at start.

#include "module/checkout_dialogs/scan_pay_wait_dialog_state.h"
#include "pub/widget/dialog/dialog_handle.h"

#include <QCoro/QCoroTask>

namespace ScanPayWaitDialogOpener {
// The dialog in a white card with rounded corners that a tap outside does not close; completes
// when it closes. `onCancel` and `onQueryStatus` receive the pending row.
QCoro::Task<> show(ScanPayWaitDialogState::RowCallback onCancel, ScanPayWaitDialogState::RowCallback onQueryStatus,
                   std::function<void()> onOrphanClosed = {},
                   std::function<void(const DialogHandle &)> onOpened = {});
// Makes this dialog the one ScanPayWaitDialog::show opens.
void install();
} // namespace ScanPayWaitDialogOpener
