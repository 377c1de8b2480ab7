/*
 * Works out a table's following state and resets a table in place. getNextTableState only returns
 * a code, which the caller has to store, while clearTable changes the table it is given.
 */
#include "pub/entity/table/table_utile.h"

#include "pub/constants/clear_table_type.h"
#include "pub/entity/table/table_info.h"

QString TableUtile::getNextTableState(const QString &state, const QString &clearTableType)
{
    if (state == stateOrdering)
        return stateToSettle;
    if (state == stateToSettle)
        return clearTableType == ClearTableType::automatic ? stateFree : stateToClear;
    return stateFree;
}

void TableUtile::clearTable(TableInfo &table)
{
    table.tableStatus = stateFree;
    table.busiOrderId.reset();
    table.aABillFlag.reset();
}
