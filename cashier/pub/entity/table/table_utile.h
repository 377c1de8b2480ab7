#pragma once

#include <QString>

struct TableInfo;

// The table state codes and how a table moves from one to the next.
class TableUtile {
public:
    static inline const QString stateFree = QStringLiteral("0");
    static inline const QString stateOrdering = QStringLiteral("1");
    static inline const QString stateToSettle = QStringLiteral("2");
    static inline const QString stateToClear = QStringLiteral("3");
    // The table screen's filter "all"; never a table's own state.
    static inline const QString stateAll = QStringLiteral("99");

    // "1" -> "2"; "2" -> "0" when the shop clears tables automatically (clear-table type "2"),
    // else "3"; any other state -> "0".
    static QString getNextTableState(const QString &state, const QString &clearTableType);
    // A cleared table is free, with no order and no split bill.
    static void clearTable(TableInfo &table);
};
