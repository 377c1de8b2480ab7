#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/base/reply_shapes.h"

#include <QList>
#include <QString>
#include <optional>

// The orders of a shift in one state.
struct OrderStatistics {
    // Fen.
    std::optional<qint64> amount;
    std::optional<qint64> num;
    // "00" unpaid, "01" other outstanding, "10" closed, "11" discount purchase orders.
    std::optional<QString> statisticsSubType;
    // A text here: "0" incomplete orders, "1" completed orders.
    std::optional<QString> statisticsType;

    CASHIER_RECORD(OrderStatistics)
};

// A shift's orders by state.
struct ShiftOrderStatisticsEntity {
    CASHIER_DETAIL_MEMBERS(QList<OrderStatistics>, qint64)

    CASHIER_RECORD(ShiftOrderStatisticsEntity)
};
