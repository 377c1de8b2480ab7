#pragma once

#include "pub/entity/base/reply_shapes.h"

// One storage location of goods storage.
struct StoreInfo {
    std::optional<qint64> createTime;
    std::optional<QString> createUser;
    std::optional<QString> isDefault;
    std::optional<QString> merchId;
    std::optional<QString> shopId;
    std::optional<QString> source;
    std::optional<QString> status;
    std::optional<QString> storeId;
    std::optional<QString> storeName;
    CASHIER_RECORD(StoreInfo)
};

// The storage locations of the shop.
struct QueryStoreEntity {
    CASHIER_PAGED_LIST_MEMBERS(StoreInfo, qint64)
    CASHIER_RECORD(QueryStoreEntity)
};
