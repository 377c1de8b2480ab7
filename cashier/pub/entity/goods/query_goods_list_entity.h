#pragma once

// Goods lines as the goods list query returns them: a goods item with its variant, prices,
// add-ons and practices and, for a set meal, its fixed and optional items.

#include "pub/entity/base/record_io.h"
#include "pub/entity/base/reply_shapes.h"
#include "pub/entity/goods/goods_attaches.h"

#include <QList>
#include <QString>
#include <optional>

// An add-on of a goods line; unlike GoodsAttaches (of the set-meal items) the price comes before the
// count. The price is fen.
struct GoodsAttaChes {
    std::optional<QString> attachName;
    std::optional<qint64> attachPrice;
    std::optional<qint64> attachNum;
    std::optional<QString> skuId;

    CASHIER_RECORD(GoodsAttaChes)
};

namespace query_goods_list {

// The fields that a fixed and an optional set-meal item share. Amounts are fen.
struct SetMealItem {
    std::optional<qint64> goodPrice;
    std::optional<QList<GoodsAttaches>> goodsAttaches;
    std::optional<QList<GoodsMethod>> goodsMethod;
    std::optional<double> goodsWeight;
    std::optional<QString> isPackage;
    std::optional<qint64> itemId;
    std::optional<qint64> num;
    std::optional<QString> remark;
    std::optional<qint64> salePrice;
    std::optional<QString> skuId;
    std::optional<QString> skuName;
    std::optional<QString> spuId;
    std::optional<QString> spuType;
};

// One fixed item of a set-meal line.
struct FixedSkuList : SetMealItem {
    CASHIER_RECORD(FixedSkuList)
};

// One optional item of a set-meal line: its packing box, then the keys of a fixed item.
struct OptionalSkuList : SetMealItem {
    std::optional<QString> boxName;
    std::optional<qint64> boxPrice;
    std::optional<qint64> boxSpuNum;

    CASHIER_RECORD(OptionalSkuList)
};

} // namespace query_goods_list

// One goods line. Amounts are fen.
struct QueryGoodsListRows {
    std::optional<qint64> goodPrice;
    std::optional<QList<GoodsAttaChes>> goodsAttaches;
    std::optional<QList<GoodsMethod>> goodsMethod;
    std::optional<qint64> itemId;
    std::optional<qint64> salePrice;
    std::optional<qint64> vipPrice;
    std::optional<qint64> boxPrice;
    std::optional<qint64> boxSpuNum;
    std::optional<QString> skuName;
    std::optional<qint64> num;
    std::optional<QString> remark;
    std::optional<QString> isPackage;
    std::optional<QString> skuId;
    std::optional<QString> spuId;
    std::optional<QString> spuType;
    std::optional<double> goodsWeight;
    std::optional<QList<query_goods_list::FixedSkuList>> fixedSkuList;
    std::optional<QList<query_goods_list::OptionalSkuList>> optionalSkuList;

    CASHIER_RECORD(QueryGoodsListRows)
};

// The paged reply of goods lines.
struct QueryGoodsListEntity {
    CASHIER_PAGED_LIST_MEMBERS(QueryGoodsListRows, qint64)

    CASHIER_RECORD(QueryGoodsListEntity)
};
