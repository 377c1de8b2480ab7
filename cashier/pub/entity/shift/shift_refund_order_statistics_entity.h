#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/base/reply_shapes.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The refund difference of one refund kind taken by one payment method.
struct RefundOrderStatisticsList {
    // Fen.
    std::optional<qint64> amount;
    std::optional<qint64> num;
    std::optional<QString> paymentName;

    CASHIER_RECORD(RefundOrderStatisticsList)
};

// Refunds that touch a shift, by kind.
struct ShiftRefundOrderStatisticsEntity {
    struct Detail {
        // Refund difference of these orders, fen.
        std::optional<qint64> amount;
        std::optional<QStringList> busiOrderIdList;
        std::optional<qint64> num;
        std::optional<QList<RefundOrderStatisticsList>> refundOrderStatisticsList;
        // "0" refunds in this shift of orders of other shifts, "1" orders of this shift refunded.
        std::optional<QString> type;

        CASHIER_RECORD(Detail)
    };

    CASHIER_DETAIL_MEMBERS(QList<Detail>, qint64)

    CASHIER_RECORD(ShiftRefundOrderStatisticsEntity)
};
