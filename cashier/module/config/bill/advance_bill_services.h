#pragma once

#include "utils/seam_entry.h"

// What the pay-first bill needs of the card terminal, which the selling core cannot reach: the
// pay-first counter installs the edition's terminal in its own wiring (the customer deposits have
// their own interface, AdvanceDepositServices). Until it is installed, a payment call logs one line
// the first time it is used and does nothing.

#include "module/config/checkout_rules.h"
#include "pub/entity/codes/voice_play_pay_type.h"
#include "pub/entity/order/pay_rows_info.h"
#include "pub/event/event_bus_util.h"
#include "pub/event/wait_scan_pay_dialog_event.h"
#include "pub/widget/dialog/dialog_handle.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The scan road moves its wait dialog on with WaitScanPayDialogEvent.
using ScanWaitStatus = WaitScanPayDialogEvent::Status;


class AdvanceBillServices {
public:
    virtual ~AdvanceBillServices() = default;

    // ---- card terminal ----
    virtual void cardTerminalPay(const QString &amount);
    virtual void cardTerminalClean() {}

    static AdvanceBillServices &current();
    // nullptr puts the do-nothing form back.
    static void install(AdvanceBillServices *services);
    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();
};
