#pragma once

// What the pay-first bill needs of neighbours that have no home in this program yet: the
// customer deposits, the payment voice, the open-shift dialog, the card terminal and the scan-pay
// wait dialog. The program installs its forms at start (`AppStart::installServices`); until a
// real owner replaces a call, it logs one line the first time it is used and answers "nothing".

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

// What the scan wait dialog calls back: query the pending payment (true: it is settled and the
// dialog may stop), and cancel it.
struct ScanPayWaitActions {
    std::function<QCoro::Task<bool>(PayRowsInfo row)> query;
    std::function<QCoro::Task<>(PayRowsInfo row)> cancel;
};

// May the cashier take money now: true at once when the shop has no shift handover; otherwise
// asks the server for an open shift and, when there is none, opens the open-shift dialog and
// answers false (CommonUtils::isOpenShift).
namespace OpenShiftCheck {
QCoro::Task<bool> isOpenShift();
}

// Kinds the payment voice announces.
enum class VoicePlayPayType { cash, weChat, alipay, unionPay, membershipCard };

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

    // ---- voice, shift, card terminal ----
    virtual void startPayVoicePlay(qint64 amount, VoicePlayPayType kind);
    virtual void showOpenShiftDialog();
    virtual void cardTerminalPay(const QString &amount);
    virtual void cardTerminalClean() {}

    // ---- the scan-pay wait dialog ----
    // Opens the wait dialog (in its loading state) and returns at once; the dialog follows the
    // WaitScanPayDialogEvent of the event bus.
    virtual DialogHandle showWaitPayDialog2(ScanPayWaitActions actions);

    static AdvanceBillServices &current();
    // nullptr puts the program's form back.
    static void install(AdvanceBillServices *services);
};

// The program's scan wait dialog until the fast-food one lands: a loading dialog that, each time
// it is told `waiting`, queries the payment once a second until the query settles it; `timeout`
// ends the polling and leaves the cancel to the cashier.
class ProgramAdvanceBillServices : public AdvanceBillServices {
public:
    // The card terminal is the edition's own terminal object (QuenviUtils).
    void cardTerminalPay(const QString &amount) override;
    void cardTerminalClean() override;
    DialogHandle showWaitPayDialog2(ScanPayWaitActions actions) override;
    // Seconds between two queries of a waiting payment, and how many at most.
    static constexpr int pollMs = 1000;
    static constexpr int maxPolls = 60;
};
