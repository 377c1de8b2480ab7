#pragma once

// The shop's SKUs by goods group, from which set meals, sold-out settings and goods storage choose.

#include "pub/entity/base/record_io.h"
#include "pub/entity/base/reply_shapes.h"

#include <QList>
#include <QString>
#include <optional>

namespace package_goods_selection {

// One SKU.
struct GoodsDetail {
    std::optional<QString> isMoreAttach;
    std::optional<QString> isMoreMethod;
    std::optional<QString> priceRange; // whole currency units with decimals, not fen
    std::optional<QString> saleStatus;
    std::optional<QString> skuId;
    std::optional<QString> skuName;
    std::optional<QString> source;
    std::optional<QString> spuId;
    std::optional<QString> spuImage;
    std::optional<QString> spuThumbnail;
    std::optional<QString> spuType; // "2" weighed goods, "3" set meal
    std::optional<QString> unitName;
    // Selection mark of the pickers, "1" chosen: read, never written.
    std::optional<QString> status;
    std::optional<QString> skuNum; // count as a fixed goods of a set meal, an integer as text
    std::optional<QString> selectStatus;
    std::optional<QString> spuPinyinCode;
    std::optional<entity::Number> latestStockNum; // empty: no limit; 0: sold out
    std::optional<QString> spuName;
    std::optional<QString> propValue;

    CASHIER_RECORD(GoodsDetail)
};

// One goods group with its SKUs.
struct GroupRows {
    std::optional<QList<GoodsDetail>> goodsLists;
    std::optional<QString> groupId;
    std::optional<QString> groupName;
    // Whether all goods of the group are selected: read, never written.
    std::optional<QString> selectAllStatus;
    std::optional<qint64> stockIsNotNullNum;

    CASHIER_RECORD(GroupRows)
};

} // namespace package_goods_selection

// The reply of "shop/goodsManage/v1/listSkuSelection".
struct PackageGoodsSelectionList {
    CASHIER_PAGED_LIST_MEMBERS(package_goods_selection::GroupRows, qint64)

    CASHIER_RECORD(PackageGoodsSelectionList)
};
