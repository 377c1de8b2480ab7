#pragma once

#include "pub/entity/base/record_io.h"

#include <QList>
#include <QString>
#include <optional>

// The number of the shop's delivery-platform orders in each delivery status.
struct SumDeliveryStatus {
    // The order count of one delivery status.
    struct Rows {
        std::optional<qint64> num;
        // "0" to accept, "1" to serve, "3" waiting for delivery, "4" in delivery, "8" chargeback.
        std::optional<QString> status;

        CASHIER_RECORD(Rows)
    };

    std::optional<qint64> limit;
    std::optional<qint64> offset;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<QList<Rows>> rows;
    // Kept as the kind read: 12.0 stays a real.
    std::optional<entity::Number> total;

    CASHIER_RECORD(SumDeliveryStatus)
};
