#pragma once

// Opens the scan-pay wait dialog's view. The checkouts reach it through ScanPayWaitDialog::show,
// whose own dialog ScanPayWaitDialogView is.

#include "module/checkout_dialogs/scan_pay_wait_dialog.h"
#include "module/checkout_dialogs/scan_pay_wait_dialog_state.h"
#include "pub/widget/dialog/dialog_handle.h"

#include <QCoro/QCoroTask>

namespace ScanPayWaitDialogOpener {
// The dialog in a white card with rounded corners that a tap outside does not close; completes
// when it closes. `onCancel` and `onQueryStatus` receive the pending row.
QCoro::Task<> show(ScanPayWaitDialogState::RowCallback onCancel, ScanPayWaitDialogState::RowCallback onQueryStatus,
                   std::function<void()> onOrphanClosed = {},
                   std::function<void(const DialogHandle &)> onOpened = {});
} // namespace ScanPayWaitDialogOpener

// The feature's own scan-pay wait dialog: the view above, handed the pending row, if it has one.
class ScanPayWaitDialogView final : public ScanPayWaitDialog {
public:
    bool canOpen() const override { return true; }
    QCoro::Task<> open(CancelCallback cancel, QueryCallback query, OrphanClosedCallback orphanClosed,
                       OpenedCallback opened) override;
};
