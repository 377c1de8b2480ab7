#include "module/earnest_money/earnest_money_consumption_view_model.h"

#include "module/payment_recovery/money_action_guard.h"
#include "net/repository/deposit_api.h"

EarnestMoneyConsumptionViewModel &EarnestMoneyConsumptionViewModel::instance()
{
    static EarnestMoneyConsumptionViewModel model;
    return model;
}

void EarnestMoneyConsumptionViewModel::apply(const EarnestMoneyConsumptionState::Changes &changes)
{
    _state = _state.copyWith(changes);
    emit changed();
}

QCoro::Task<bool> EarnestMoneyConsumptionViewModel::queryDepositListInPay(QString searchText)
{
    const ServerArea::Text searchParam = std::move(searchText);
    const std::optional<entity::Json> answer = co_await DepositApi::instance().queryDepositListInPay(searchParam);
    std::optional<QList<DepositInPayModel>> rows;
    if (answer) {
        if (auto read = QueryDepositListInPayModel::fromJson(*answer); read && read->rows)
            rows = std::move(read->rows);
    }
    EarnestMoneyConsumptionState::Changes changes;
    if (!rows || rows->isEmpty()) {
        changes.orderList = QList<DepositInPayModel>();
        changes.depositInPayModelToNull = true;
        apply(changes);
        co_return false;
    }
    if (rows->size() == 1)
        changes.depositInPayModel = rows->first();
    changes.orderList = std::move(rows);
    apply(changes);
    co_return true;
}

void EarnestMoneyConsumptionViewModel::changeSelectedOrder(const DepositInPayModel &deposit)
{
    EarnestMoneyConsumptionState::Changes changes;
    changes.depositInPayModel = deposit;
    apply(changes);
}

namespace {

// A deposit put on an order or taken off it: one change at a time per deposit (a second tap while
// the first is on its way sends nothing), kept as a money action before it is sent, so that an
// answer that may hide a success is asked about before the deposit is changed again. The model
// lives for the whole run, so `underWay` is still there when the answer comes.
QCoro::Task<bool> changeDepositOnOrder(QSet<QString> &underWay, MoneyAction kept, QString busiOrderId,
                                       QString depositId,
                                       QCoro::Task<NetResult<ServerArea::Json>> (DepositApi::*request)(DepositApi::Text,
                                                                                                       DepositApi::Text))
{
    if (underWay.contains(depositId))
        co_return false;
    underWay.insert(depositId);
    const ServerArea::Text order = std::move(busiOrderId);
    const ServerArea::Text deposit = depositId;
    const NetResult<ServerArea::Json> reply =
        co_await money_action_guard::send(kept, [&] { return (DepositApi::instance().*request)(order, deposit); });
    underWay.remove(depositId);
    co_return reply.has_value();
}

} // namespace

QCoro::Task<bool> EarnestMoneyConsumptionViewModel::orderBindDeposit(QString busiOrderId, QString depositId)
{
    // The record names the deposit and holds its balance before the use (the request carries no
    // amount: the server takes what the order still owes, up to that balance), and the number the
    // manager knows it by.
    MoneyAction kept = MoneyActionBook::action(MoneyAction::Kind::depositUse, depositId, 0);
    const std::optional<DepositInPayModel> &picked = _state.depositInPayModel;
    if (picked && picked->depositId == depositId) {
        kept.amount = picked->remainAmount.value_or(0);
        kept.label = picked->depositNo.value_or(QString());
    }
    co_return co_await changeDepositOnOrder(_binding, std::move(kept), std::move(busiOrderId), std::move(depositId),
                                            &DepositApi::orderBindDeposit);
}

QCoro::Task<bool> EarnestMoneyConsumptionViewModel::orderUnBindDeposit(QString busiOrderId, QString depositId)
{
    // The record names the deposit, by its number where this run's search found it, else by its
    // id; the request carries no amount.
    MoneyAction kept = MoneyActionBook::action(MoneyAction::Kind::depositRelease, depositId, 0);
    kept.label = depositId;
    for (const DepositInPayModel &found : _state.orderList)
        if (found.depositId == depositId)
            kept.label = found.depositNo.value_or(depositId);
    co_return co_await changeDepositOnOrder(_unbinding, std::move(kept), std::move(busiOrderId), std::move(depositId),
                                            &DepositApi::orderUnBindDeposit);
}

void EarnestMoneyConsumptionViewModel::changeRefundMethodList(const QList<EarnestMoneyConsumptionRefundMethod> &methods)
{
    if (methods == _state.refundMethodList)
        return;
    EarnestMoneyConsumptionState::Changes changes;
    changes.refundMethodList = methods;
    apply(changes);
}

void EarnestMoneyConsumptionViewModel::changeRefundMethod(const EarnestMoneyConsumptionRefundMethod &method)
{
    if (method == _state.refundMethod)
        return;
    EarnestMoneyConsumptionState::Changes changes;
    changes.refundMethod = method;
    apply(changes);
}

void EarnestMoneyConsumptionViewModel::printEarnestRefundTicketChange(bool print)
{
    if (print == _state.printEarnestRefundTicket)
        return;
    EarnestMoneyConsumptionState::Changes changes;
    changes.printEarnestRefundTicket = print;
    apply(changes);
}

void EarnestMoneyConsumptionViewModel::resetForTest()
{
    _state = EarnestMoneyConsumptionState();
    _unbinding.clear();
    _binding.clear();
    emit changed();
}

#include "moc_earnest_money_consumption_view_model.cpp"
