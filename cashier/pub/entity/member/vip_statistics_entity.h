#pragma once

#include "pub/entity/base/reply_shapes.h"

// The totals of one kind of member business in a shift.
struct VipStatistics {
    std::optional<qint64> growthAttain;
    std::optional<qint64> num;
    std::optional<qint64> rechargeActual;
    std::optional<qint64> rechargePresent;
    std::optional<qint64> rechargeSum;
    std::optional<qint64> scoreAmount;
    std::optional<qint64> scoreAttain;
    std::optional<qint64> scoreDeduct;
    std::optional<QString> statisticsType; // "0" recharges, "1" cancelled recharges, "2" balance payments, "4" cancelled cards

    CASHIER_RECORD(VipStatistics)
};

// Reply of "/report/tessaryReport/v1/vipStatistics": one line per statistics type under "detail".
struct VipStatisticsEntity {
    CASHIER_DETAIL_MEMBERS(QList<VipStatistics>, qint64)
    CASHIER_RECORD(VipStatisticsEntity)
};
