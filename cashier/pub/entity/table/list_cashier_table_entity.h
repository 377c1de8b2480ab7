#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/table/table_info.h"

#include <QList>
#include <QString>
#include <optional>

// One table area with its tables. Reading it gives each table the area's name.
struct TableGroup {
    std::optional<QString> areaId;
    std::optional<QString> areaName;
    std::optional<qint64> createTime;
    std::optional<QString> createUser;
    std::optional<QString> merchId;
    std::optional<QString> shopId;
    std::optional<qint64> sortNum;
    std::optional<QString> status;
    std::optional<QList<TableInfo>> tableCodeList;
    std::optional<qint64> updateTime;
    std::optional<QString> backgroundImage;
    std::optional<QString> showBackgroundImage;
    // Floor-plan width and height, decimal numbers as text.
    std::optional<QString> viewLength;
    std::optional<QString> viewWidth;
    std::optional<QString> aABillFlag;

    TableGroup() = default;
    // An area built on the device (the "all" area holding every table).
    TableGroup(std::optional<QString> areaName, std::optional<QList<TableInfo>> tableCodeList);

    CASHIER_RECORD(TableGroup)
};

// The shop's table areas with their tables; the envelope carries "retCode" and "retMsg".
struct ListCashierTableEntity {
    std::optional<qint64> limit;
    std::optional<qint64> offset;
    std::optional<QList<TableGroup>> rows;
    std::optional<qint64> total;

    CASHIER_RECORD(ListCashierTableEntity)
};
