#pragma once

#include "pub/entity/base/reply_shapes.h"

// One stored goods line of a storage order. Quantities are decimals written as text.
struct AccessManagerSingleStoreSku {
    std::optional<QString> expiredCleanupNum;
    std::optional<QString> skuId;
    std::optional<QString> skuName;
    std::optional<QString> storeNum;
    std::optional<QString> storeSkuId;   // named by take-out and clean-up requests
    std::optional<QString> surplusNum;   // still stored; the line can be taken out while above 0
    std::optional<QString> takeOutNum;
    std::optional<QString> unitName;
    std::optional<bool> isSelect;        // selection mark of the take-out and clean-up dialogs
    std::optional<QString> canTakeOutNum; // quantity to take out next, set to surplusNum after loading

    CASHIER_RECORD(AccessManagerSingleStoreSku)
};

// Reply of "shop/goodsManage/v1/listStoreSku": the goods lines of one storage order.
struct AccessManagerListStoreSku {
    CASHIER_PAGED_LIST_MEMBERS(AccessManagerSingleStoreSku, qint64)
    CASHIER_RECORD(AccessManagerListStoreSku)
};
