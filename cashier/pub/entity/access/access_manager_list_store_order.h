#pragma once

#include "pub/entity/base/reply_shapes.h"

// One storage order: one customer's goods kept at the shop. The storage manager starts with an empty
// one as its selected order.
struct AccessManagerSingleStoreOrder {
    std::optional<QString> createTime;
    std::optional<QString> customerName;
    std::optional<QString> customerPhone;
    std::optional<QString> countryDialCode;
    std::optional<QString> expireTime;
    std::optional<QString> status;         // "1" in storage, "2" done, "3" expired
    std::optional<QString> storeId;
    std::optional<QString> storeName;
    std::optional<QString> storeOrderCode; // the number shown to users
    std::optional<QString> storeOrderId;   // the id the other storage calls take

    CASHIER_RECORD(AccessManagerSingleStoreOrder)
};

// Reply of "shop/goodsManage/v1/listStoreOrder": one page of storage orders. Every key is written,
// "rows" as null when there are none; paging keeps the whole part of any number.
struct AccessManagerListStoreOrder {
    CASHIER_PAGED_LIST_MEMBERS(AccessManagerSingleStoreOrder, qint64)
    CASHIER_RECORD(AccessManagerListStoreOrder)
};
