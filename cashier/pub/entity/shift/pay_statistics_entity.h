#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/base/reply_shapes.h"

#include <QList>
#include <QString>
#include <optional>

// Settlements of a shift by payment name.
struct PayStatisticsEntity {
    struct Detail {
        // Fen.
        std::optional<qint64> actualPayAmount;
        std::optional<qint64> num;
        std::optional<QString> paymentName;
        std::optional<QString> paymentNameId;

        CASHIER_RECORD(Detail)
    };

    std::optional<QList<Detail>> detail;
    std::optional<qint64> limit;
    std::optional<qint64> offset;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<qint64> total;

    CASHIER_RECORD(PayStatisticsEntity)
};
