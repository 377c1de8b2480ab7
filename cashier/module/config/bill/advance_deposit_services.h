#pragma once

#include "utils/seam_entry.h"

// What the pay-first counter and the fast-food checkout need of the customer deposits (earnest
// money), which another feature owns. The deposits install their object at start; until then each
// call logs one line the first time it is used and answers "nothing".

#include "pub/entity/order/tessary_deposit_list.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <optional>

class AdvanceDepositServices {
public:
    virtual ~AdvanceDepositServices() = default;

    // Lets the cashier find, choose and confirm a deposit for `remain` fen; true when confirmed.
    virtual QCoro::Task<bool> earnestMoneyConsumption(qint64 remain, bool isQuickMeal);
    // The deposit chosen in the last search.
    virtual std::optional<TessaryDepositList> chosenDeposit();
    virtual QCoro::Task<bool> orderBindDeposit(QString busiOrderId, QString depositId);
    // Asks how the rest of the used deposits is refunded; true when the order may be finished.
    virtual QCoro::Task<bool> earnestMoneyConsumptionRefund(QList<TessaryDepositList> deposits);
    virtual std::optional<QString> depositRefundMethod();
    virtual std::optional<bool> printEarnestRefundTicket();
    // Takes a deposit off the order at the server; true when it was released.
    virtual QCoro::Task<bool> earnestMoneyConsumptionCancel(QString busiOrderId, QString depositId);

    static AdvanceDepositServices &current();
    // nullptr puts the do-nothing form back.
    static void install(AdvanceDepositServices *services);
    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();
};
