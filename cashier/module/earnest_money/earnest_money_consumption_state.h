#pragma once

#include "module/earnest_money/deposit_in_pay_model.h"
#include "module/earnest_money/earnest_money_consumption_refund_method.h"

#include <QList>

#include <optional>

// What the deposit flows at the checkouts share: the last search's hits, the deposit picked, and
// the refund choice for the rest of a deposit. Immutable: every change is a new value.
struct EarnestMoneyConsumptionState {
    // The values a change gives; what it leaves out stays. `depositInPayModelToNull` clears the
    // picked deposit whatever `depositInPayModel` says.
    struct Changes {
        std::optional<QList<DepositInPayModel>> orderList;
        std::optional<DepositInPayModel> depositInPayModel;
        std::optional<QList<EarnestMoneyConsumptionRefundMethod>> refundMethodList;
        std::optional<EarnestMoneyConsumptionRefundMethod> refundMethod;
        std::optional<bool> printEarnestRefundTicket;
        bool depositInPayModelToNull = false;
    };

    QList<DepositInPayModel> orderList;
    std::optional<DepositInPayModel> depositInPayModel;
    QList<EarnestMoneyConsumptionRefundMethod> refundMethodList{EarnestMoneyRefundMethods::cash};
    EarnestMoneyConsumptionRefundMethod refundMethod = EarnestMoneyRefundMethods::cash;
    bool printEarnestRefundTicket = true;

    EarnestMoneyConsumptionState copyWith(const Changes &changes) const;
};
