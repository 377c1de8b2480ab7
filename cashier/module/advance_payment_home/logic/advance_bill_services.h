#pragma once

#include "utils/seam_entry.h"

// What the pay-first bill needs of neighbours that have no home in this program yet: the payment
// voice, the open-shift dialog and the card terminal (the customer deposits have their own
// interface, AdvanceDepositServices). The program installs its forms at start (`AppStart::installServices`); until a
// real owner replaces a call, it logs one line the first time it is used and answers "nothing".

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
    // nullptr puts the program's form back.
    static void install(AdvanceBillServices *services);
    // Each entry of this seam with whether it is set (for the seam manifest).
    // The program form answers the card terminal (the edition's terminal object).
    static SeamEntries seamEntries();
};

// The program's services: the card terminal is the edition's own terminal object (QuenviUtils).
class ProgramAdvanceBillServices : public AdvanceBillServices {
public:
    void cardTerminalPay(const QString &amount) override;
    void cardTerminalClean() override;
};
