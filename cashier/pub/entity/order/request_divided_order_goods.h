#pragma once

// Dividing an order line of a dine-in order ("dividedOrderGoods"): a voucher that covers only part
// of a line's units has the server split the line in two, and the reply names the new line.

#include "pub/entity/base/record_io.h"

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

struct DividedItem {
    QString itemId;
    qint64 originItemIdNum = 0; // units that stay on the line
    qint64 dividedNum = 0;      // units moved to a new line

    entity::Json toJson() const;
};

struct RequestDividedOrderGoods {
    std::optional<QString> busiOrderId;
    QList<DividedItem> dividedItemList;

    entity::Json toJson() const;
};

QString requestDividedOrderGoodsToJson(const RequestDividedOrderGoods &request);

// The reply: the id of every divided line mapped to the id of its new line.
struct DividedOrderGoodsEntity {
    std::optional<QMap<QString, QString>> itemMap;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;

    // None when the value is not a JSON object; an itemMap value that is a number becomes its text.
    static std::optional<DividedOrderGoodsEntity> fromJson(const entity::Json &value);
    entity::Json toJson() const;
};
