#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/base/reply_shapes.h"

#include <QList>
#include <QString>
#include <optional>

namespace list_goods_box {

// One packaging box; the fee is fen.
struct Rows {
    std::optional<entity::Number> boxBasePrice;
    std::optional<QString> boxId;
    std::optional<QString> boxName;
    std::optional<entity::Number> boxPrice;
    std::optional<entity::Number> createTime;
    std::optional<QString> createUser;
    std::optional<QString> merchId;
    std::optional<QString> shopId;
    std::optional<QString> status;
    std::optional<entity::Number> updateTime;
    std::optional<QString> updateUser;

    CASHIER_RECORD(Rows)
};

} // namespace list_goods_box

// The packaging boxes of the shop. Default-made: no rows yet.
struct ListGoodsBoxEntity {
    CASHIER_PAGED_LIST_MEMBERS(list_goods_box::Rows, entity::Number)

    CASHIER_RECORD(ListGoodsBoxEntity)
};
