#pragma once

#include "pub/entity/base/record_io.h"

#include <QString>
#include <QStringList>
#include <optional>

// The request of putting goods groups, the goods of one group or other attributes in a new order.
// Every key is written every time.
struct GoodsBatchSortRequestEntity {
    std::optional<QString> merchId; // the logged-in user's; null without a login record
    std::optional<QString> shopId;
    // 1 goods groups, 2 tags, 3 add-on groups, 4 units, 5 practices, 6 the goods of one group.
    std::optional<qint64> sortType;
    std::optional<QString> groupId; // the group whose goods are ordered (6); null otherwise
    std::optional<QStringList> operateList; // the ids in their new order

    GoodsBatchSortRequestEntity() = default;
    GoodsBatchSortRequestEntity(std::optional<qint64> sortType, std::optional<QStringList> operateList,
                                std::optional<QString> groupId = std::nullopt);

    CASHIER_RECORD(GoodsBatchSortRequestEntity)
};

// The request body: the JSON text of the request's map.
QString goodsBatchSortRequestEntityToJson(const GoodsBatchSortRequestEntity &request);
