#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/base/reply_shapes.h"

#include <QList>
#include <QString>
#include <optional>

namespace list_goods_tag {

// A goods item carrying a tag.
struct SpuList {
    std::optional<QString> spuId;
    std::optional<QString> spuName;

    CASHIER_RECORD(SpuList)
};

// One tag.
struct Rows {
    std::optional<QString> merchId;
    std::optional<QString> shopId;
    std::optional<QString> showType;
    std::optional<entity::Number> sortNum;
    std::optional<QString> source;
    std::optional<entity::Number> spuGroupNum;
    std::optional<QList<SpuList>> spuList;
    std::optional<QString> status;
    std::optional<QString> tagId;
    std::optional<QString> tagName;

    CASHIER_RECORD(Rows)
};

} // namespace list_goods_tag

// The goods tags of the shop. Default-made: no rows yet.
struct ListGoodsTagEntity {
    CASHIER_PAGED_LIST_MEMBERS(list_goods_tag::Rows, entity::Number)

    CASHIER_RECORD(ListGoodsTagEntity)
};
