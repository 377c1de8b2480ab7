#pragma once

#include "pub/entity/base/reply_shapes.h"

// The goods kept at one storage location.
struct QueryStoreDetailEntity {
    // One stored goods item.
    struct Rows {
        std::optional<entity::Number> expireTime;
        std::optional<entity::Number> expiredCleanupNum;
        std::optional<QString> merchId;
        std::optional<QString> shopId;
        std::optional<QString> skuId;
        std::optional<QString> skuName;
        std::optional<QString> storeId;
        std::optional<entity::Number> storeNum;
        std::optional<QString> storeOrderId;
        std::optional<QString> storeSkuId;
        std::optional<entity::Number> takeOutNum;
        std::optional<QString> unitName;
        std::optional<QString> surplusNum; // quantity still held, a decimal written as text
        CASHIER_RECORD(Rows)
    };

    CASHIER_PAGED_LIST_MEMBERS(Rows, entity::Number)
    CASHIER_RECORD(QueryStoreDetailEntity)
};
