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

    CASHIER_DETAIL_MEMBERS(QList<Detail>, qint64)

    CASHIER_RECORD(PayStatisticsEntity)
};
