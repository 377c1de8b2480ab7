#pragma once

#include "utils/seam_entry.h"

// The fast-food checkout's own dialogs: the commission staff picker and the scan-pay wait
// dialog. The wait dialog serves every checkout that takes a scanned payment code (fast food, the
// pay-first counter, dine-in); it is opened through an installable opener, so that the dialog view
// and the payment roads meet only here.

#include "pub/entity/order/pay_rows_info.h"
#include "pub/entity/store/staff_list_entity.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class QuickMealDialogUtils {
public:
    QuickMealDialogUtils() = delete;

    // What the scan wait dialog calls with its pay row: cancel the payment; query it (true: the
    // payment is settled and polling may stop).
    using CancelCallback = std::function<QCoro::Task<>(PayRowsInfo row)>;
    using QueryCallback = std::function<QCoro::Task<bool>(PayRowsInfo row)>;
    // Runs when the cashier closes the time-out of a dialog that never heard of its payment: the
    // road reads its order's payments again, as the payment may have reached the server.
    using OrphanClosedCallback = std::function<void()>;
    using WaitPayDialogOpener =
        std::function<QCoro::Task<>(CancelCallback cancel, QueryCallback query, OrphanClosedCallback orphanClosed)>;

    // Opens the scan wait dialog `WaitPayDialog2` (loading state first; it follows the
    // WaitScanPayDialogEvent of the event bus); completes when the dialog closes.
    static QCoro::Task<> showWaitPayDialog2(CancelCallback cancel, QueryCallback query,
                                            OrphanClosedCallback orphanClosed = {});
    // The dialog's owner installs its opener at start; without one no dialog opens (logged once)
    // and the call completes at once.
    static void setWaitPayDialogOpener(WaitPayDialogOpener opener);
    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();

    // The commission staff picker in a modal dialog; the chosen staff member or none.
    static QCoro::Task<std::optional<StaffInfo>> showCommissionSelectDialog();
};
