/*
 * Adapts the deposit flows and the shared deposit state to the service interface of the checkouts.
 * It holds no data itself: the flows leave the pick and the refund choices in the view model, and
 * the getters read them from there, so they are meaningful after the matching flow has returned
 * true.
 */
#include "module/earnest_money/earnest_money_deposit_services.h"

#include "module/earnest_money/earnest_money_consumption_utils.h"
#include "module/earnest_money/earnest_money_consumption_view_model.h"

QCoro::Task<bool> EarnestMoneyDepositServices::earnestMoneyConsumption(qint64 remain, bool isQuickMeal)
{
    // The order id stays empty: with `isQuickMeal` set the confirmation binds nothing, and the
    // caller binds later through orderBindDeposit.
    co_return co_await EarnestMoneyConsumptionUtils::earnestMoneyConsumption(remain, QString(), isQuickMeal);
}

QCoro::Task<bool> EarnestMoneyDepositServices::earnestMoneyConsumptionRefund(QList<TessaryDepositList> deposits)
{
    co_return co_await EarnestMoneyConsumptionUtils::earnestMoneyConsumptionRefund(std::move(deposits));
}

std::optional<TessaryDepositList> EarnestMoneyDepositServices::chosenDeposit()
{
    const std::optional<DepositInPayModel> &picked = EarnestMoneyConsumptionViewModel::instance().state().depositInPayModel;
    // None until a search or a tap has picked a deposit; a later search without hits clears the
    // pick again.
    if (!picked)
        return std::nullopt;
    return picked->toDepositEntry(std::nullopt);
}

QCoro::Task<bool> EarnestMoneyDepositServices::orderBindDeposit(QString busiOrderId, QString depositId)
{
    co_return co_await EarnestMoneyConsumptionViewModel::instance().orderBindDeposit(std::move(busiOrderId),
                                                                                     std::move(depositId));
}

std::optional<QString> EarnestMoneyDepositServices::depositRefundMethod()
{
    // The state holds a method at all times, so this optional is never empty.
    return QString(EarnestMoneyConsumptionViewModel::instance().state().refundMethod.value);
}

std::optional<bool> EarnestMoneyDepositServices::printEarnestRefundTicket()
{
    return EarnestMoneyConsumptionViewModel::instance().state().printEarnestRefundTicket;
}

QCoro::Task<bool> EarnestMoneyDepositServices::earnestMoneyConsumptionCancel(QString busiOrderId, QString depositId)
{
    co_return co_await EarnestMoneyConsumptionUtils::earnestMoneyConsumptionCancel(std::move(busiOrderId), std::move(depositId));
}
