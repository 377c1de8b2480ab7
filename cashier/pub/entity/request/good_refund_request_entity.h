#pragma once

#include "pub/entity/base/record_io.h"

#include <QList>
#include <QString>
#include <optional>

// One returned goods line of an unpaid order (also a chosen line of the kitchen-ticket reprint).
struct RefundGoods {
    // The item id of the order's goods line.
    std::optional<QString> itemId;
    std::optional<qint64> num;

    CASHIER_RECORD(RefundGoods)
};

// The body of returning goods from a table's unpaid order.
struct GoodRefundRequestEntity {
    std::optional<QString> busiOrderId;
    // Always written; an absent list as [].
    std::optional<QList<RefundGoods>> goodsList;
    // The return reason.
    std::optional<QString> remark;

    CASHIER_RECORD(GoodRefundRequestEntity)
};

// The request body: the JSON text of the request's map.
QString goodRefundRequestEntityToJson(const GoodRefundRequestEntity &request);
