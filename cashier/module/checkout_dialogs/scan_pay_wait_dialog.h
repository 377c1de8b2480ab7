#pragma once

// The scan-pay wait dialog of every checkout that takes a scanned payment code (fast food, the
// pay-first counter, dine-in). The checkouts open it through show() and meet the dialog's view
// only through this entry. The dialog in use is the feature's own (ScanPayWaitDialogView) unless
// another is set, so that a checkout test can stand in for the dialog or have none that opens.

#include "pub/entity/order/pay_rows_info.h"
#include "pub/widget/dialog/dialog_handle.h"

#include <QCoro/QCoroTask>

#include <functional>

class ScanPayWaitDialog {
public:
    virtual ~ScanPayWaitDialog() = default;

    // What the dialog calls with its pay row: cancel the payment; query it (true: the payment is
    // settled and polling may stop).
    using CancelCallback = std::function<QCoro::Task<>(PayRowsInfo row)>;
    using QueryCallback = std::function<QCoro::Task<bool>(PayRowsInfo row)>;
    // Runs when the cashier closes the time-out of a dialog that never heard of its payment: the
    // checkout reads its order's payments again, as the payment may have reached the server.
    using OrphanClosedCallback = std::function<void()>;
    // Receives the handle of the dialog as soon as it is open, so that its caller closes exactly it.
    using OpenedCallback = std::function<void(const DialogHandle &handle)>;

    // Whether this dialog opens at all.
    virtual bool canOpen() const = 0;
    // Opens this dialog; completes when it closes.
    virtual QCoro::Task<> open(CancelCallback cancel, QueryCallback query, OrphanClosedCallback orphanClosed,
                               OpenedCallback opened) = 0;

    // The dialog in use: the one set, else the feature's own.
    static ScanPayWaitDialog &current();
    // nullptr puts the feature's own dialog back.
    static void setCurrent(ScanPayWaitDialog *dialog);

    // Opens the dialog `WaitPayDialog2` (loading state first; it follows the
    // WaitScanPayDialogEvent of the event bus); completes when the dialog closes. When the dialog
    // in use does not open, the call completes at once.
    static QCoro::Task<> show(CancelCallback cancel, QueryCallback query, OrphanClosedCallback orphanClosed = {});
    // The same, handing the open dialog's handle to `opened`.
    static QCoro::Task<> show(CancelCallback cancel, QueryCallback query, OrphanClosedCallback orphanClosed,
                              OpenedCallback opened);
    // Whether the dialog in use opens. A checkout with a wait dialog of its own otherwise waits in
    // that one.
    static bool isAvailable();
};
