#pragma once

#include "pub/entity/base/record_io.h"

#include <QList>
#include <QString>
#include <optional>

// One goods (SPU) of a goods group, as the commodity page and the goods-binding pages list it.
struct GoodsLists {
    std::optional<QString> isMoreAttach;
    std::optional<QString> isMoreMethod;
    std::optional<QString> isMoreProperty;
    // Price for showing, in whole currency units.
    std::optional<QString> priceRange;
    // "1" on sale, "2" off sale.
    std::optional<QString> saleStatus;
    std::optional<QString> source;
    std::optional<QString> spuId;
    std::optional<QString> spuImage;
    std::optional<QString> spuName;
    std::optional<QString> spuThumbnail;
    std::optional<QString> unitName;
    // Selection mark of the goods-binding pages: "1" chosen, "0" not.
    std::optional<QString> status;
    // "3": a set meal.
    std::optional<QString> spuType;
    // "1": bound to a stall for kitchen printing.
    std::optional<QString> isBindStall;

    CASHIER_RECORD(GoodsLists)
};

// One goods group with its goods.
struct BoothMenuGoodList {
    std::optional<QList<GoodsLists>> goodsLists;
    std::optional<QString> groupId;
    std::optional<QString> groupName;

    CASHIER_RECORD(BoothMenuGoodList)
};

// The shop's goods by goods group.
struct ListGoodsInfo {
    std::optional<QList<BoothMenuGoodList>> rows;

    CASHIER_RECORD(ListGoodsInfo)
};
