/*
 * Maps table status codes to the screen's filters, to the per-status lists of an area and to the
 * fields a table tile shows. Two lookups reach the same lists: one takes a status code and gives a
 * changeable list or null, the other takes a filter and gives a read-only list, falling back to
 * the full one.
 */
#include "module/after_payment_home/table/table_state_date.h"

#include "pub/entity/table/table_utile.h"
#include "pub/res/theme.h"

QString TableStateValue::value(TableState state)
{
    // With no default branch, a compiler that checks enum switches can point here when a filter is
    // added; until it is handled, the new value would count as "all".
    switch (state) {
    case TableState::empty: return TableUtile::stateFree;
    case TableState::order: return TableUtile::stateOrdering;
    case TableState::settleAccounts: return TableUtile::stateToSettle;
    case TableState::cleared: return TableUtile::stateToClear;
    case TableState::all: break;
    }
    return TableUtile::stateAll;
}

// The result points into this object, so it must not outlive it. Callers have to test for null,
// which is also the answer for the code of the "all" filter.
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

QVariantMap standardTileFields(const TableInfo &table)
{
    // The colour is held as a function and not as a value, so the table can be constexpr while the
    // theme is asked at the time of the call.
    struct Look {
        const char *status;
        const char *key;
        QColor (*colour)();
        bool timer;
    };
    static constexpr Look looks[] = {{"0", "", &Theme::white, false},
                                     {"1", "toBePlaced", &Theme::positive, true},
                                     {"2", "accountEnRoute", &Theme::warning, true},
                                     {"3", "notCleaned", &Theme::disabledSlate, false}};
    // A missing status becomes an empty string, which equals no row below, so such a table stays
    // unknown.
    const QString status = table.tableStatus.value_or(QString());
    // These fields are present for an unknown status too. Guests is the table's peopleNum while it
    // is free and peopleNowNum otherwise: with 4 and 3, a free table shows 4 and an ordering one
    // 3.
    QVariantMap out{{QStringLiteral("known"), false},
                    {QStringLiteral("tableId"), table.tableId.value_or(QString())},
                    {QStringLiteral("codeDesc"), table.codeDesc.value_or(QString())},
                    {QStringLiteral("tableStatus"), status},
                    {QStringLiteral("free"), status == TableUtile::stateFree},
                    {QStringLiteral("toSettle"), status == TableUtile::stateToSettle},
                    {QStringLiteral("guests"), status == TableUtile::stateFree ? table.peopleNum.value_or(0)
                                                                           : table.peopleNowNum.value_or(0)}};
    for (const Look &look : looks) {
        if (status != QLatin1String(look.status))
            continue;
        out.insert(QStringLiteral("known"), true);
        out.insert(QStringLiteral("statusKey"), QString::fromLatin1(look.key));
        out.insert(QStringLiteral("colour"), Theme::rgbText(look.colour()));
        // Status "1" or "2" with an update time gets a start time; without the key the tile has no
        // timer.
        if (look.timer && table.updateTime)
            out.insert(QStringLiteral("startTime"), *table.updateTime);
    }
    return out;
}
