#pragma once

#include "utils/seam_entry.h"

// What the pay-first bill needs of neighbours that have no home in this program yet: the
// customer deposits, the payment voice, the open-shift dialog and the card terminal. The program installs its forms at start (`AppStart::installServices`); until a
// real owner replaces a call, it logs one line the first time it is used and answers "nothing".

#include "module/config/checkout_rules.h"
#include "pub/entity/codes/voice_play_pay_type.h"
#include "pub/entity/order/pay_rows_info.h"
#include "pub/entity/order/tessary_deposit_list.h"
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

    // ---- customer deposits ----
    // Lets the cashier find, choose and confirm a deposit for `remain` fen; true when confirmed.
    virtual QCoro::Task<bool> earnestMoneyConsumption(qint64 remain, bool isQuickMeal);
    // The deposit chosen in the last search.
    virtual std::optional<TessaryDepositList> chosenDeposit();
    virtual QCoro::Task<bool> orderBindDeposit(QString busiOrderId, QString depositId);
    // Asks how the rest of the used deposits is refunded; true when the order may be finished.
    virtual QCoro::Task<bool> earnestMoneyConsumptionRefund(QList<TessaryDepositList> deposits);
    virtual std::optional<QString> depositRefundMethod();
    virtual std::optional<bool> printEarnestRefundTicket();

    // ---- card terminal ----
    virtual void cardTerminalPay(const QString &amount);
    virtual void cardTerminalClean() {}

    static AdvanceBillServices &current();
    // nullptr puts the program's form back.
    static void install(AdvanceBillServices *services);
    // Each entry of this seam with whether it is set (for the seam manifest).
    // The program form answers only the card terminal (the edition's terminal object); every other
    // call is set only while a real owner is installed.
    static SeamEntries seamEntries();
};

// The program's services: the card terminal is the edition's own terminal object (QuenviUtils).
class ProgramAdvanceBillServices : public AdvanceBillServices {
public:
    void cardTerminalPay(const QString &amount) override;
    void cardTerminalClean() override;
};
