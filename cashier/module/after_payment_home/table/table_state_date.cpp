#include "module/after_payment_home/table/table_state_date.h"

#include "pub/entity/table/table_utile.h"

QString TableStateValue::value(TableState state)
{
    switch (state) {
    case TableState::empty: return TableUtile::stateFree;
    case TableState::order: return TableUtile::stateOrdering;
    case TableState::settleAccounts: return TableUtile::stateToSettle;
    case TableState::cleared: return TableUtile::stateToClear;
    case TableState::all: break;
    }
    return TableUtile::stateAll;
}

QList<TablePtr> *TableStateDate::listOf(const QString &status)
{
    if (status == TableUtile::stateFree)
        return &freeList;
    if (status == TableUtile::stateOrdering)
        return &orderingList;
    if (status == TableUtile::stateToSettle)
        return &toSettleList;
    if (status == TableUtile::stateToClear)
        return &toClearList;
    return nullptr;
}

const QList<TablePtr> &TableStateDate::listOf(TableState state) const
{
    switch (state) {
    case TableState::empty: return freeList;
    case TableState::order: return orderingList;
    case TableState::settleAccounts: return toSettleList;
    case TableState::cleared: return toClearList;
    case TableState::all: break;
    }
    return allList;
}
