#pragma once

#include "pub/entity/base/record_io.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace list_attach_group {

// One add-on option of a group.
struct AttachVos {
    std::optional<entity::Number> attachGoodsNum;
    std::optional<QString> attachName;
    std::optional<QString> attachPrice; // a text, passed on unchanged
    std::optional<QString> attachSkuId;
    std::optional<QString> attachSpuId;
    std::optional<QStringList> masterSpuList;
    std::optional<QString> status; // selection mark: "1" chosen for the goods being edited
    std::optional<QString> isDefault;

    CASHIER_RECORD(AttachVos)
};

// One add-on group. "allSelected" and "selected" are selection marks (see selection_marks.h).
struct Rows {
    std::optional<QString> attachGroupId;
    std::optional<QString> attachGroupName;
    std::optional<QList<AttachVos>> attachVos;
    std::optional<QString> allSelected;
    std::optional<QString> selected;

    CASHIER_RECORD(Rows)
};

} // namespace list_attach_group

// The add-on groups of the shop. Default-made: no rows yet.
struct ListAttachGroupEntity {
    std::optional<QString> attachConfig;
    std::optional<entity::Number> limit;
    std::optional<entity::Number> offset;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<QList<list_attach_group::Rows>> rows;
    std::optional<entity::Number> total;

    CASHIER_RECORD(ListAttachGroupEntity)
};
