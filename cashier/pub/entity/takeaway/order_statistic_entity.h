#pragma once

#include "pub/entity/base/data_reply_shape.h"

// The member recharge and consumption totals of a period (amounts in fen). The back-office page
// starts from `OrderStatisticData{}` until the first reply arrives; designated initialisers set any
// of the thirteen fields.
struct OrderStatisticData {
    std::optional<qint64> consumeActualTotal = std::nullopt;
    std::optional<qint64> consumeCount = std::nullopt;
    std::optional<qint64> consumeGiveAwayScore = std::nullopt;
    std::optional<qint64> consumePresentTotal = std::nullopt;
    std::optional<qint64> consumeSumTotal = std::nullopt;
    std::optional<qint64> manualDealScore = std::nullopt;
    std::optional<qint64> rechargeActualTotal = std::nullopt;
    std::optional<qint64> rechargeCount = std::nullopt;
    std::optional<qint64> rechargePresentTotal = std::nullopt;
    std::optional<qint64> rechargeSumTotal = std::nullopt;
    std::optional<qint64> scoreAmount = std::nullopt;
    std::optional<qint64> scoreAmountChange = std::nullopt;
    std::optional<qint64> scoreAmountTotal = std::nullopt;

    CASHIER_RECORD(OrderStatisticData)
};

// Reply of "vip/memberMgt/v1/orderStatistic".
struct OrderStatisticEntity {
    CASHIER_DATA_REPLY_MEMBERS(OrderStatisticData)
    CASHIER_RECORD(OrderStatisticEntity)
};
