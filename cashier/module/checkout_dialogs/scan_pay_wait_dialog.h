#pragma once

// The scan-pay wait dialog of every checkout that takes a scanned payment code (fast food, the
// pay-first counter, dine-in). The checkouts open it here, through an opener installed at start,
// so that they meet the dialog's view only through this entry.

#include "pub/entity/order/pay_rows_info.h"
#include "pub/widget/dialog/dialog_handle.h"
#include "utils/seam_entry.h"

#include <QCoro/QCoroTask>

#include <functional>

class ScanPayWaitDialog {
public:
    ScanPayWaitDialog() = delete;

    // What the dialog calls with its pay row: cancel the payment; query it (true: the payment is
    // settled and polling may stop).
    using CancelCallback = std::function<QCoro::Task<>(PayRowsInfo row)>;
    using QueryCallback = std::function<QCoro::Task<bool>(PayRowsInfo row)>;
    // Runs when the cashier closes the time-out of a dialog that never heard of its payment: the
    // checkout reads its order's payments again, as the payment may have reached the server.
    using OrphanClosedCallback = std::function<void()>;
    // Receives the handle of the dialog as soon as it is open, so that its caller closes exactly it.
    using OpenedCallback = std::function<void(const DialogHandle &handle)>;
    using Opener = std::function<QCoro::Task<>(CancelCallback cancel, QueryCallback query,
                                               OrphanClosedCallback orphanClosed, OpenedCallback opened)>;

    // Opens the dialog `WaitPayDialog2` (loading state first; it follows the
    // WaitScanPayDialogEvent of the event bus); completes when the dialog closes. Without an
    // opener no dialog opens (logged once) and the call completes at once.
    static QCoro::Task<> show(CancelCallback cancel, QueryCallback query, OrphanClosedCallback orphanClosed = {});
    // The same, handing the open dialog's handle to `opened`.
    static QCoro::Task<> show(CancelCallback cancel, QueryCallback query, OrphanClosedCallback orphanClosed,
                              OpenedCallback opened);
    // Whether the dialog can open; without an opener logged once, as by show(). A checkout with a
    // wait dialog of its own then waits in that one.
    static bool isAvailable();
    // The dialog's view installs its opener at start.
    static void setOpener(Opener opener);
    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();
};
