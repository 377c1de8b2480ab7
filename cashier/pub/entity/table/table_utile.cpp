#include "pub/entity/table/table_utile.h"

#include "pub/entity/table/table_info.h"

QString TableUtile::getNextTableState(const QString &state, const QString &clearTableType)
{
    if (state == stateOrdering)
        return stateToSettle;
    if (state == stateToSettle)
        return clearTableType == QStringLiteral("2") ? stateFree : stateToClear;
    return stateFree;
}

void TableUtile::clearTable(TableInfo &table)
{
    table.tableStatus = stateFree;
    table.busiOrderId.reset();
    table.aABillFlag.reset();
}
