#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/request/good_refund_request_entity.h"

#include <QList>
#include <QString>
#include <optional>

// The body of asking the server to issue the kitchen tickets of chosen goods lines of a dine-in
// order again. Every key is always written.
struct ReprintMakeTicketRequestEntity {
    std::optional<QString> busiOrderId;
    // This cashier's id.
    std::optional<QString> deviceId;
    // One entry per chosen line: its item id and quantity.
    std::optional<QList<RefundGoods>> goodsList;

    CASHIER_RECORD(ReprintMakeTicketRequestEntity)
};

// The request body: the JSON text of the request's map.
QString reprintMakeTicketRequestEntityToJson(const ReprintMakeTicketRequestEntity &request);
