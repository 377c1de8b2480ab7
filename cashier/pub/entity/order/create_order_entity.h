#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/base/reply_shapes.h"

#include <QString>
#include <optional>

// Reply shape of creating an order; "detail" is a text. Known to the record factory, read by no call.
struct CreateOrderEntity {
    CASHIER_DETAIL_MEMBERS(QString, qint64)
    CASHIER_RECORD(CreateOrderEntity)
};

// Reply shape of confirming an order; "detail" is an integer. Known to the record factory only.
struct ConfirmOrderEntity {
    CASHIER_DETAIL_MEMBERS(qint64, qint64)
    CASHIER_RECORD(ConfirmOrderEntity)
};

// Reply shape of a payment with its channel order. Known to the record factory only.
struct PayEntity {
    struct Detail {
        std::optional<qint64> amount;
        std::optional<QString> orderId;
        std::optional<QString> payId;
        std::optional<QString> payStatus;
        std::optional<QString> chnOrderId;
        std::optional<QString> status;

        CASHIER_RECORD(Detail)
    };

    CASHIER_DETAIL_MEMBERS(Detail, qint64)
    CASHIER_RECORD(PayEntity)
};

// Reply shape of adding a cashier order; it carries no envelope keys of its own. Known to the record
// factory only.
struct AddCashierOrderEntity {
    struct Detail {
        std::optional<QString> busiOrderId;
        std::optional<QString> orderId;
        std::optional<QString> orderStatus;
        std::optional<qint64> totalAmount;

        CASHIER_RECORD(Detail)
    };

    std::optional<Detail> detail;
    std::optional<qint64> limit;
    std::optional<qint64> offset;
    std::optional<qint64> total;

    CASHIER_RECORD(AddCashierOrderEntity)
};
