#pragma once

#include "module/config/bill/advance_deposit_services.h"

// The deposits as the pay-first counter and the fast-food checkout see them: the search, pick and
// confirmation (they bind themselves), the deposit picked in the shared state, its binding, and the
// refund check with the choice it leaves in the state.
class EarnestMoneyDepositServices final : public AdvanceDepositServices {
public:
    QCoro::Task<bool> earnestMoneyConsumption(qint64 remain, bool isQuickMeal) override;
    std::optional<TessaryDepositList> chosenDeposit() override;
    QCoro::Task<bool> orderBindDeposit(QString busiOrderId, QString depositId) override;
    QCoro::Task<bool> earnestMoneyConsumptionRefund(QList<TessaryDepositList> deposits) override;
    std::optional<QString> depositRefundMethod() override;
    std::optional<bool> printEarnestRefundTicket() override;
    QCoro::Task<bool> earnestMoneyConsumptionCancel(QString busiOrderId, QString depositId) override;
};
