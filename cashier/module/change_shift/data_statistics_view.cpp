/*
 * Flattens a statistics card into painted rows and then into a variant map for its view.
 * getItemViews() walks the title rows, puts the group lines under them through
 * getCurrentItemViews() or getTreeCurrentItemViews(), and closes with the total row. toVariant()
 * runs that walk and replaces the fill and ink enumerators with the names the view reads. Nothing
 * is kept between calls: the result depends on the Card alone.
 */
#include "module/change_shift/data_statistics_view.h"

namespace {
bool twoColumns(const DataStatisticsView::Card &card) { return card.columnCount == 2; }

// A two-column card drops the amount here, so an amount set on one of its items is never painted.
QStringList textsOf(const DataStatisticsView::Item &item, bool two)
{
    if (two)
        return {item.label, item.value};
    return {item.label, item.value, item.amount};
}

QString fillName(DataStatisticsView::Fill fill)
{
    switch (fill) {
    case DataStatisticsView::Fill::blueTint:
        return QStringLiteral("blueTint");
    case DataStatisticsView::Fill::lightTint:
        return QStringLiteral("lightTint");
    case DataStatisticsView::Fill::white:
        break;
    }
    return QStringLiteral("white");
}

// These names are what the view receives, so renaming one means changing the view with it.
QString inkName(DataStatisticsView::Ink ink)
{
    switch (ink) {
    case DataStatisticsView::Ink::blue:
        return QStringLiteral("heading");
    case DataStatisticsView::Ink::dark:
        return QStringLiteral("strong");
    case DataStatisticsView::Ink::grey:
        break;
    }
    return QStringLiteral("plain");
}
} // namespace

QList<DataStatisticsView::Row> DataStatisticsView::getCurrentItemViews(const QList<Item> &group, const Card &card)
{
    QList<Row> rows;
    rows.reserve(group.size());
    const bool two = twoColumns(card);
    for (qsizetype i = 0; i < group.size(); ++i) {
        Row row;
        row.texts = textsOf(group[i], two);
        row.fill = i % 2 == 1 ? Fill::lightTint : Fill::white;
        const bool lead = card.isTree && i == 0;
        row.ink = lead ? Ink::dark : Ink::grey;
        row.bold = lead;
        rows << std::move(row);
    }
    return rows;
}

QList<DataStatisticsView::Row> DataStatisticsView::getTreeCurrentItemViews(const Card &card)
{
    QList<Row> rows;
    for (const QList<Item> &group : card.items)
        rows << getCurrentItemViews(group, card);
    return rows;
}

QList<DataStatisticsView::Row> DataStatisticsView::getItemViews(const Card &card)
{
    QList<Row> rows;
    const bool two = twoColumns(card);
    // With one title, pairing by index would show group 0 alone; this case lets a tree card list
    // all its groups under that title.
    const bool allUnderOne = card.titleItems.size() == 1 && card.isTree;
    // Titles and groups pair by index. With three titles and two groups the third title stands
    // without lines, and a group beyond the last title is not shown, except in the single-title
    // tree case.
    for (qsizetype i = 0; i < card.titleItems.size(); ++i) {
        Row title;
        title.texts = textsOf(card.titleItems[i], two);
        title.bold = true;
        title.first = i == 0;
        title.fill = i > 0 && card.hasSummaryTitles ? Fill::white : Fill::blueTint;
        title.ink = i > 0 && card.hasSummaryTitles && !card.isTree ? Ink::dark : Ink::blue;
        rows << std::move(title);
        if (allUnderOne)
            rows << getTreeCurrentItemViews(card);
        else if (i < card.items.size())
            rows << getCurrentItemViews(card.items[i], card);
    }
    if (card.totals) {
        // value() gives an empty text for a missing entry, so a list shorter than three still
        // fills the row.
        const QStringList &t = *card.totals;
        Row total;
        total.texts = {t.value(0), t.value(1), t.value(2)};
        total.ink = Ink::blue;
        total.bold = true;
        rows << std::move(total);
    }
    return rows;
}

QVariantMap DataStatisticsView::toVariant(const Card &card)
{
    QVariantList rows;
    for (const Row &row : getItemViews(card))
        rows << QVariantMap{{QStringLiteral("texts"), row.texts},
                            {QStringLiteral("fill"), fillName(row.fill)},
                            {QStringLiteral("ink"), inkName(row.ink)},
                            {QStringLiteral("bold"), row.bold},
                            {QStringLiteral("first"), row.first}};
    return {{QStringLiteral("title"), card.title},
            {QStringLiteral("icon"), card.icon},
            {QStringLiteral("columns"), twoColumns(card) ? 2 : 3},
            {QStringLiteral("rows"), rows},
            {QStringLiteral("failed"), card.failed}};
}
