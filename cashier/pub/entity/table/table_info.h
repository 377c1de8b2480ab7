#pragma once

#include "pub/entity/base/record_io.h"

#include <QString>
#include <optional>

// A table's shape on the floor plan. Every value is a decimal number written as text except the
// shape code ("2" round, anything else a rectangle); an empty value counts as 0 on the plan.
struct TableCodeViewElement {
    std::optional<QString> length;
    std::optional<QString> positionX;
    std::optional<QString> positionY;
    std::optional<QString> rotationAngle;
    std::optional<QString> shapeType;
    std::optional<QString> width;

    CASHIER_RECORD(TableCodeViewElement)
};

// The optional arguments of the TableInfo constructor, given by name:
//     TableInfo(areaId, orderId, name, guests, seats, tableId, "2", {.reverseOrderFlag = "1"})
struct TableInfoExtra {
    std::optional<qint64> amt = std::nullopt;
    std::optional<QString> areaName = std::nullopt;
    std::optional<QString> codeUrl = std::nullopt;
    std::optional<qint64> createTime = std::nullopt;
    std::optional<QString> createUser = std::nullopt;
    std::optional<QString> merchId = std::nullopt;
    std::optional<QString> reverseOrderFlag = std::nullopt;
    std::optional<QString> shopId = std::nullopt;
    std::optional<QString> status = std::nullopt;
    std::optional<qint64> updateTime = std::nullopt;
};

// One dine-in table with its area, state, guests, current order and amounts. The table screen
// changes it in place and hands the same object to the ordering and checkout pages, so a table is
// identified by the object (or by "tableId"), never by comparing values.
//
// `areaName` is no JSON key: it is set from the listing area when the table list is read, or by
// the constructor, and a table written and read back has none.
struct TableInfo {
    using Extra = TableInfoExtra;

    std::optional<QString> areaName;
    std::optional<qint64> amt;
    std::optional<QString> areaId;
    std::optional<QString> busiOrderId;
    std::optional<QString> codeDesc;
    std::optional<QString> codeUrl;
    std::optional<qint64> createTime;
    std::optional<QString> createUser;
    std::optional<QString> merchId;
    std::optional<qint64> peopleNum;
    std::optional<qint64> peopleNowNum;
    std::optional<QString> shopId;
    std::optional<QString> status;
    std::optional<QString> tableId;
    std::optional<QString> tableStatus;
    // Milliseconds since the epoch of the last state change.
    std::optional<qint64> updateTime;
    // Selection mark of the change and combine table dialogs.
    std::optional<bool> selected;
    std::optional<TableCodeViewElement> tableCodeViewElement;
    std::optional<QString> reverseOrderFlag;
    std::optional<QString> aABillFlag;
    // Amount still to be settled, fen; not part of the text form.
    std::optional<qint64> settleAmount;

    TableInfo() = default;
    TableInfo(std::optional<QString> areaId, std::optional<QString> busiOrderId, std::optional<QString> codeDesc,
              std::optional<qint64> peopleNowNum, std::optional<qint64> peopleNum, std::optional<QString> tableId,
              std::optional<QString> tableStatus, Extra extra = {});

    CASHIER_RECORD(TableInfo)
};
