/*
 * Describes the table areas and their tables for JSON. A reply holds groups in `rows` and each
 * group holds its tables; once a group is read, a hook copies its area name down into them,
 * because a table does not take that name from its own JSON.
 */
#include "pub/entity/table/list_cashier_table_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

// Leaves the tables' own `areaName` alone, so tables gathered from several areas into one group
// keep the names they had.
TableGroup::TableGroup(std::optional<QString> areaName, std::optional<QList<TableInfo>> tableCodeList)
    : areaName(std::move(areaName)), tableCodeList(std::move(tableCodeList))
{
}

namespace {

// The tables of an area carry the area's name, whatever their own JSON says.
bool nameTheTables(const entity::Json &, void *record, entity::ReadError &)
{
    // The cast holds because this hook is attached to the TableGroup description alone.
    auto *group = static_cast<TableGroup *>(record);
    // Without a table list there is nothing to name; with one, an empty area name empties the
    // tables' names too.
    if (group->tableCodeList) {
        for (TableInfo &table : *group->tableCodeList)
            table.areaName = group->areaName;
    }
    return true;
}

} // namespace

CASHIER_RECORD_IMPL(TableGroup)
{
    static const entity::RecordMeta m = entity::RecordMeta("TableGroup", entity::Style::handWritten, {
        CASHIER_FIELD(areaId),
        CASHIER_FIELD(areaName),
        CASHIER_FIELD(createTime),
        CASHIER_FIELD(createUser),
        CASHIER_FIELD(merchId),
        CASHIER_FIELD(shopId),
        CASHIER_FIELD(sortNum),
        CASHIER_FIELD(status),
        CASHIER_FIELD(tableCodeList),
        CASHIER_FIELD(updateTime),
        CASHIER_FIELD(backgroundImage),
        CASHIER_FIELD(showBackgroundImage),
        CASHIER_FIELD(viewLength),
        CASHIER_FIELD(viewWidth),
        CASHIER_FIELD(aABillFlag),
    }).withReadHook(&nameTheTables);
    return m;
}

CASHIER_RECORD_IMPL(ListCashierTableEntity)
{
    static const entity::RecordMeta m = entity::RecordMeta("ListCashierTableEntity", entity::Style::handWritten, {
        CASHIER_FIELD(limit),
        CASHIER_FIELD(offset),
        CASHIER_FIELD(rows),
        CASHIER_FIELD(total),
    });
    return m;
}
CASHIER_FACTORY_ROW(ListCashierTableEntity);
