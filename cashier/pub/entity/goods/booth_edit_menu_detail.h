#pragma once

#include "pub/entity/base/optional_text.h"
#include "pub/entity/base/record_io.h"

#include <QList>
#include <QString>
#include <optional>

// One goods (SPU) of a goods group, as the commodity page and the goods-binding pages list it. A
// whole shop's catalogue is held at once (a hundred thousand of these): its texts are OptionalText.
struct GoodsLists {
    entity::OptionalText isMoreAttach;
    entity::OptionalText isMoreMethod;
    entity::OptionalText isMoreProperty;
    // Price for showing, in whole currency units.
    entity::OptionalText priceRange;
    // "1" on sale, "2" off sale.
    entity::OptionalText saleStatus;
    entity::OptionalText source;
    entity::OptionalText spuId;
    entity::OptionalText spuImage;
    entity::OptionalText spuName;
    entity::OptionalText spuThumbnail;
    entity::OptionalText unitName;
    // Selection mark of the goods-binding pages: "1" chosen, "0" not.
    entity::OptionalText status;
    // "3": a set meal.
    entity::OptionalText spuType;
    // "1": bound to a stall for kitchen printing.
    entity::OptionalText isBindStall;

    CASHIER_RECORD(GoodsLists)
};

// One goods group with its goods.
struct BoothMenuGoodList {
    std::optional<QList<GoodsLists>> goodsLists;
    entity::OptionalText groupId;
    entity::OptionalText groupName;
    // The goods of the reply that could not be read: left out of `goodsLists` (the pages list the
    // rest and say so). Not a field of the reply.
    qint64 unreadGoods = 0;

    CASHIER_RECORD(BoothMenuGoodList)
};

// The shop's goods by goods group.
struct ListGoodsInfo {
    std::optional<QList<BoothMenuGoodList>> rows;

    // The goods left out of all groups because they could not be read.
    qint64 unreadGoods() const;

    CASHIER_RECORD(ListGoodsInfo)
};
