#pragma once

#include "pub/entity/base/reply_shapes.h"

// One on-account total of a shift.
struct CreditStatistics {
    std::optional<qint64> amount; // fen
    std::optional<qint64> num;
    std::optional<QString> type;  // "1" purchases on account, "2" repayments, "3" reductions granted

    CASHIER_RECORD(CreditStatistics)
};

// Reply of "/report/tessaryReport/v1/creditStatistics": the on-account totals under "detail".
struct CreditStatisticsEntity {
    CASHIER_DETAIL_MEMBERS(QList<CreditStatistics>, qint64)
    CASHIER_RECORD(CreditStatisticsEntity)
};
