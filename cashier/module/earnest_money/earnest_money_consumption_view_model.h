#pragma once

#include "module/earnest_money/earnest_money_consumption_state.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QSet>
#include <QString>

// The deposits at the checkouts: one object for the whole run, shared by the four checkouts and
// the deposit dialogs. Every change replaces the state and signals `changed`.
class EarnestMoneyConsumptionViewModel : public QObject {
    Q_OBJECT
public:
    static EarnestMoneyConsumptionViewModel &instance();

    const EarnestMoneyConsumptionState &state() const { return _state; }

    // Searches the deposits that can pay an order. With hits the list is replaced and a single hit
    // is picked (several leave the pick to the list dialog); without hits, or when the call failed,
    // the list is emptied and the pick cleared. True when something was found.
    QCoro::Task<bool> queryDepositListInPay(QString searchText);
    void changeSelectedOrder(const DepositInPayModel &deposit);
    // Uses a deposit on the order: true once the server has taken it. Kept before it leaves (an
    // action whose record cannot be kept is not sent); an answer lost or unreadable may hide a
    // success, so it is looked up, and until a look-up answers, using that deposit again asks the
    // server instead of sending. Single-flight per deposit, as the unbinding below.
    QCoro::Task<bool> orderBindDeposit(QString busiOrderId, QString depositId);
    // Single-flight per deposit: a call while that deposit's unbinding waits for its answer (a
    // second tap on its revoke, whatever became of a loading cover) sends nothing and answers false.
    QCoro::Task<bool> orderUnBindDeposit(QString busiOrderId, QString depositId);
    bool unbinding(const QString &depositId) const { return _unbinding.contains(depositId); }
    bool binding(const QString &depositId) const { return _binding.contains(depositId); }
    // Each changes the state only when the value differs from the one held.
    void changeRefundMethodList(const QList<EarnestMoneyConsumptionRefundMethod> &methods);
    void changeRefundMethod(const EarnestMoneyConsumptionRefundMethod &method);
    void printEarnestRefundTicketChange(bool print);

    // Back to the start values (tests).
    void resetForTest();

signals:
    void changed();

private:
    EarnestMoneyConsumptionViewModel() = default;
    void apply(const EarnestMoneyConsumptionState::Changes &changes);

    EarnestMoneyConsumptionState _state;
    QSet<QString> _unbinding;
    QSet<QString> _binding;
};
