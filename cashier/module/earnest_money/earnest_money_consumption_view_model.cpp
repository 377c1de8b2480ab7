#include "module/earnest_money/earnest_money_consumption_view_model.h"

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

QCoro::Task<bool> EarnestMoneyConsumptionViewModel::orderBindDeposit(QString busiOrderId, QString depositId)
{
    const ServerArea::Text order = std::move(busiOrderId);
    const ServerArea::Text deposit = std::move(depositId);
    co_return co_await DepositApi::instance().orderBindDeposit(order, deposit);
}

QCoro::Task<bool> EarnestMoneyConsumptionViewModel::orderUnBindDeposit(QString busiOrderId, QString depositId)
{
    if (_unbinding.contains(depositId))
        co_return false;
    _unbinding.insert(depositId);
    const ServerArea::Text order = std::move(busiOrderId);
    const ServerArea::Text deposit = depositId;
    const bool released = co_await DepositApi::instance().orderUnBindDeposit(order, deposit);
    // The model lives for the whole run, so it is still there when the answer comes.
    _unbinding.remove(depositId);
    co_return released;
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
    emit changed();
}

#include "moc_earnest_money_consumption_view_model.cpp"
