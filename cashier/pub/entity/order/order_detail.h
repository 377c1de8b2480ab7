#pragma once

#include "pub/entity/base/record_io.h"

#include <QString>
#include <optional>

// The records of the order-detail reply that other order replies share.

// One fee entry of an order.
struct FeeList {
    std::optional<qint64> amt;
    std::optional<QString> name;

    CASHIER_RECORD(FeeList)
};

// One practice line attached to a goods line; prices and amounts are fen.
struct MethodList {
    std::optional<QString> busiOrderId;
    std::optional<QString> busiSubOrderId;
    std::optional<qint64> createTime;
    std::optional<QString> goodsId;
    std::optional<QString> isAttact;
    std::optional<QString> masterGoodsId;
    std::optional<QString> merchId;
    std::optional<qint64> payAmount;
    std::optional<qint64> payPrice;
    std::optional<QString> remark;
    std::optional<qint64> salePrice;
    std::optional<QString> shopId;
    std::optional<QString> skuId;
    std::optional<QString> skuName;
    std::optional<qint64> skuNum;
    std::optional<QString> spuId;
    std::optional<QString> spuName;
    std::optional<qint64> updateTime;

    CASHIER_RECORD(MethodList)
};
