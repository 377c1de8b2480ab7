#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/base/reply_shapes.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace list_goods_method_group {

// One practice.
struct MethodLists {
    std::optional<qint64> methodGoodsNum;
    std::optional<QString> methodId;
    std::optional<QString> methodName;
    std::optional<QString> methodPrice; // fen, as a text
    std::optional<QStringList> methodSpuList;
    std::optional<QString> status; // selection mark: "1" chosen for the goods being edited

    CASHIER_RECORD(MethodLists)
};

// One practice group. "allSelected" and "selected" are selection marks (see selection_marks.h).
struct Rows {
    std::optional<QString> allSelected;
    std::optional<QString> methodGroupId;
    std::optional<QString> methodGroupName;
    std::optional<QList<MethodLists>> methodLists;
    std::optional<QString> selected;

    CASHIER_RECORD(Rows)
};

} // namespace list_goods_method_group

// The practice groups of the shop. Default-made: no rows yet.
struct ListGoodsMethodGroupEntity {
    CASHIER_PAGED_LIST_MEMBERS(list_goods_method_group::Rows, entity::Number)

    CASHIER_RECORD(ListGoodsMethodGroupEntity)
};
