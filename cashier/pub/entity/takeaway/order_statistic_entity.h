#pragma once

#include "pub/entity/base/data_reply_shape.h"

// The member recharge and consumption totals of a period (amounts in fen). The back-office page
// starts from `OrderStatisticData{}` until the first reply arrives; designated initialisers set any
// of the thirteen fields.
struct OrderStatisticData {
    std::optional<qint64> consumeActualTotal;
    std::optional<qint64> consumeCount;
    std::optional<qint64> consumeGiveAwayScore;
    std::optional<qint64> consumePresentTotal;
    std::optional<qint64> consumeSumTotal;
    std::optional<qint64> manualDealScore;
    std::optional<qint64> rechargeActualTotal;
    std::optional<qint64> rechargeCount;
    std::optional<qint64> rechargePresentTotal;
    std::optional<qint64> rechargeSumTotal;
    std::optional<qint64> scoreAmount;
    std::optional<qint64> scoreAmountChange;
    std::optional<qint64> scoreAmountTotal;

    CASHIER_RECORD(OrderStatisticData)
};

// Reply of "vip/memberMgt/v1/orderStatistic".
struct OrderStatisticEntity {
    CASHIER_DATA_REPLY_MEMBERS(OrderStatisticData)
    CASHIER_RECORD(OrderStatisticEntity)
};
