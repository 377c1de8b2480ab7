#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/base/reply_shapes.h"

#include <QList>
#include <QString>
#include <optional>

namespace list_goods_group {

// One goods group.
struct Rows {
    std::optional<QString> groupId;
    std::optional<QString> groupName;
    std::optional<QString> shopId;
    std::optional<entity::Number> sortNum;
    std::optional<entity::Number> spuGroupNum;

    CASHIER_RECORD(Rows)
};

} // namespace list_goods_group

// The goods groups of the shop. Default-made: no rows yet.
struct ListGoodsGroupEntity {
    CASHIER_PAGED_LIST_MEMBERS(list_goods_group::Rows, entity::Number)

    CASHIER_RECORD(ListGoodsGroupEntity)
};
