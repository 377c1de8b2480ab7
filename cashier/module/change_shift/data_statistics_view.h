#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

// One statistics card of a shift's board: its heading and the rows of its bordered box, worked
// out here so that the card's view only paints them.
class DataStatisticsView {
public:
    DataStatisticsView() = delete;

    // One row of a card: a name or heading, a count or value, and a money text.
    struct Item {
        QString label;
        QString value;
        QString amount;
        bool operator==(const Item &) const = default;
    };

    // What a card shows. Title row i is followed by the lines of group i, except in a tree card
    // with one title row, which lists all groups under it.
    struct Card {
        QString title;
        QString icon;
        QList<Item> titleItems;
        QList<QList<Item>> items;
        // The closing row: up to three texts.
        std::optional<QStringList> totals;
        // 2 makes every row two-column; anything else three-column.
        std::optional<int> columnCount;
        // Title rows after the first summarise their group (on white) rather than head it.
        bool hasSummaryTitles = false;
        // The first line of every group is bold.
        bool isTree = false;
        // Its query failed: the card shows "--" and a retry instead of rows.
        bool failed = false;
    };

    enum class Fill { blueTint, white, lightTint };
    enum class Ink { blue, dark, grey };
    // A painted row: its two or three texts and its look.
    struct Row {
        QStringList texts;
        Fill fill = Fill::white;
        Ink ink = Ink::grey;
        bool bold = false;
        // The card's first title row, under the box's rounded top corners.
        bool first = false;
        bool operator==(const Row &) const = default;
    };

    // Every row of the card in order: title rows, each with its lines, then the total row.
    static QList<Row> getItemViews(const Card &card);
    // One group's lines.
    static QList<Row> getCurrentItemViews(const QList<Item> &group, const Card &card);
    // All groups' lines one after the other.
    static QList<Row> getTreeCurrentItemViews(const Card &card);

    // For the card's view: {title, icon, columns, rows: [{texts, fill, ink, bold, first}]}; the
    // fill is the name of its enumerator, the ink "heading", "strong" or "plain".
    static QVariantMap toVariant(const Card &card);
};
