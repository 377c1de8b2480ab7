#pragma once

#include "module/config/table_ptr.h"
#include "pub/entity/table/list_cashier_table_entity.h"
#include "pub/entity/table/table_info.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

// The state filter of the table screen.
enum class TableState { all, empty, order, settleAccounts, cleared };

class TableStateValue {
public:
    // The status code a filter stands for: "99", "0", "1", "2", "3".
    static QString value(TableState state);
};

// One area with its tables, as the table screen lists it (the area's fields and its shared
// table objects).
struct TableAreaGroup {
    TableGroup area; // the area's own fields; its tableCodeList is not used
    QList<TablePtr> tableCodeList;
    bool hasTableList = true; // the server sent a table list for it
};

// One area grouped by status.
struct TableStateDate {
    QString groupName;
    std::optional<QString> areaId;
    QList<TablePtr> allList;
    QList<TablePtr> freeList;
    QList<TablePtr> orderingList;
    QList<TablePtr> toSettleList;
    QList<TablePtr> toClearList;

    TableStateDate(QString groupName, std::optional<QString> areaId)
        : groupName(std::move(groupName)), areaId(std::move(areaId))
    {
    }
    // The status list of a code; none for another code.
    QList<TablePtr> *listOf(const QString &status);
    const QList<TablePtr> &listOf(TableState state) const;
};

// What the standard tile of a table shows by its status, for every grid of tables:
// {known, tableId, codeDesc, tableStatus, statusKey, colour, guests, startTime (absent: no timer)}.
// A status outside "0" to "3" is not known: its cell stays empty.
QVariantMap standardTileFields(const TableInfo &table);
