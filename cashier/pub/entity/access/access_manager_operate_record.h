#pragma once

#include "pub/entity/base/reply_shapes.h"

// One operation on a storage order.
struct AccessManagerSingleOperateRecord {
    // One goods line the operation touched.
    struct SkuList {
        std::optional<QString> num;
        std::optional<QString> skuId;
        std::optional<QString> skuName;
        std::optional<QString> storeSkuId;
        std::optional<QString> unitName;
        CASHIER_RECORD(SkuList)
    };

    std::optional<QString> createTime;
    std::optional<QString> createUser;
    std::optional<QString> optType; // "1" deposit ... "6" take out everything
    std::optional<QString> remark;
    std::optional<QList<SkuList>> skuList;
    std::optional<QString> staffId;
    std::optional<QString> staffName;
    std::optional<QString> storeOptId;
    std::optional<QString> storeOrderId;

    CASHIER_RECORD(AccessManagerSingleOperateRecord)
};

// Reply of "shop/goodsManage/v1/listOperateRecord": one page of operations on a storage order.
struct AccessManagerOperateRecord {
    CASHIER_PAGED_LIST_MEMBERS(AccessManagerSingleOperateRecord, qint64)
    CASHIER_RECORD(AccessManagerOperateRecord)
};
