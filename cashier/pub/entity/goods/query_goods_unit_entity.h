#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/base/reply_shapes.h"

#include <QList>
#include <QString>
#include <optional>

namespace list_goods_unit {

// One unit.
struct Rows {
    std::optional<QString> idSysDefault;
    std::optional<QString> source;
    std::optional<entity::Number> spuUnitNum;
    std::optional<QString> unitId;
    std::optional<QString> unitName;
    std::optional<QString> unitType; // "2" weight units, "1" the others
    std::optional<QString> weightUnitDesc; // shown instead of the name when present

    CASHIER_RECORD(Rows)
};

} // namespace list_goods_unit

// The units of the shop. Default-made: no rows yet.
struct ListGoodsUnitEntity {
    CASHIER_PAGED_LIST_MEMBERS(list_goods_unit::Rows, entity::Number)

    CASHIER_RECORD(ListGoodsUnitEntity)
};
