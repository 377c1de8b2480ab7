#pragma once

#include <QString>
#include <optional>

// The fields of a practice line attached to a goods line: the order detail's and the order view's
// MethodList, and, with "batchNo" in front, the order list's. Prices and amounts are fen.
struct PracticeLine {
    std::optional<QString> busiOrderId;
    std::optional<QString> busiSubOrderId;
    std::optional<qint64> createTime;
    std::optional<QString> goodsId;
    // "isAttact" is the key as the server spells it.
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
};
