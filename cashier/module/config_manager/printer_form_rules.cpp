/*
 * Turns a shop's stalls into the flat row list of the stall choice and works out the scroll
 * offsets of a paged chip row. The stall part keeps no state: rows go out with their ticks, and
 * the chosen ids are read back from them. The paging part remembers the current page, so its
 * answers depend on the calls made before.
 */
#include "module/config_manager/printer_form_rules.h"

#include "intl/messages.h"
#include "pub/entity/codes/stall_type.h"

#include <algorithm>

namespace {

// A stall without a type counts as cashier, for sorting as well as for its header.
QString typeOf(const StallInfo &stall) { return stall.stallType.value_or(QString(StallType::cashier)); }

QString groupTitle(const QString &type)
{
    if (type == StallType::kitchen)
        return Messages::text("print_kitchenSlot");
    if (type == StallType::label)
        return Messages::text("print_labelSlot");
    return Messages::text("print_cashierSlot");
}

} // namespace

QList<ChoiceStallListEntity> PrinterChoiceStallRules::transformDataItems(QList<StallInfo> &stalls,
                                                                         const QStringList &selectedIds)
{
    // Stalls of one type must lie together, or the loop below would repeat a header; the stable
    // sort keeps the given order within a type.
    std::stable_sort(stalls.begin(), stalls.end(),
                     [](const StallInfo &a, const StallInfo &b) { return typeOf(a) < typeOf(b); });
    QList<ChoiceStallListEntity> rows;
    std::optional<QString> current;
    for (const StallInfo &stall : stalls) {
        const QString type = typeOf(stall);
        if (current != type) {
            ChoiceStallListEntity header;
            header.isHeader = true;
            header.groupTitle = groupTitle(type);
            rows.append(header);
            current = type;
        }
        ChoiceStallListEntity row;
        row.stallName = stall.stallName.value_or(QString());
        const auto areas = stall.areaInfos.value_or(QList<list_stall::AreaInfos>{});
        if (areas.isEmpty()) {
            row.areaText = Messages::text("print_allRegions");
        } else {
            QStringList names;
            for (const auto &area : areas)
                names << area.areaName.value_or(QString());
            row.areaText = names.join(QStringLiteral("/"));
        }
        QStringList tickets;
        for (const auto &ticket : stall.ticketMaps.value_or(QList<list_stall::TicketInfos>{}))
            tickets << ticket.ticketName.value_or(QString());
        row.ticketText = tickets.join(QStringLiteral("/"));
        row.stallId = stall.stallId.value_or(QString());
        rows.append(row);
    }
    // Only the first row with a given id is ticked; an id that no row has is ignored.
    for (const QString &id : selectedIds) {
        for (ChoiceStallListEntity &row : rows) {
            if (!row.isHeader && row.stallId == id) {
                row.isSelected = true;
                break;
            }
        }
    }
    return rows;
}

QStringList PrinterChoiceStallRules::getList(const QList<ChoiceStallListEntity> &rows)
{
    QStringList ids;
    for (const ChoiceStallListEntity &row : rows)
        if (!row.isHeader && row.isSelected && !row.stallId.isEmpty())
            ids << row.stallId;
    return ids;
}

// The page count rounds up, so 9 options take 3 pages and 0 options take none.
PageTurnRule::PageTurnRule(int optionCount)
    : _count(std::max(0, optionCount))
    , _pageCount((_count + chipsPerPage - 1) / chipsPerPage)
{
}

std::optional<double> PageTurnRule::initialOffset(int selectedIndex)
{
    // A low index, -1 included, leaves the current page as it is.
    if (selectedIndex < chipsPerPage)
        return std::nullopt;
    _page = selectedIndex / chipsPerPage;
    // Index 5 is the second chip of page 1: 0 * 356 + 92 * 2 = 184.
    return (_page - 1) * pageWidth + (chipWidth + chipGap) * (selectedIndex % chipsPerPage + 1);
}

double PageTurnRule::back()
{
    if (_page < 2) {
        _page = 0;
        return 0;
    }
    _page -= 1;
    return _page * (pageWidth + chipGap);
}

std::optional<double> PageTurnRule::forward()
{
    if (_page >= _pageCount - 1)
        return std::nullopt;
    // A part-filled last page moves the row only by its own chips: 6 options on page 0 give 92 * 2
    // = 184, while 8 give a full 368.
    if (_count % chipsPerPage != 0) {
        const double offset = _page * pageWidth + (chipWidth + chipGap) * (_count % chipsPerPage);
        _page += 1;
        return offset;
    }
    _page += 1;
    return _page * (pageWidth + chipGap);
}
