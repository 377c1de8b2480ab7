#pragma once

#include "pub/entity/stall/list_stall_entity.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One row of the stall choice of a printer form: a group title, or a stall that can be chosen.
struct ChoiceStallListEntity {
    bool isHeader = false;
    QString groupTitle;
    QString stallName;
    QString areaText;
    QString ticketText;
    QString stallId;
    bool isSelected = false;
    bool operator==(const ChoiceStallListEntity &) const = default;
};

// The rows of the stall choice (PrinterChoiceStallPage).
namespace PrinterChoiceStallRules {
// Sorts `stalls` by their type (cashier first) in place, then makes a header row before every
// run of one type and a row for each stall, the stalls of `selectedIds` marked.
QList<ChoiceStallListEntity> transformDataItems(QList<StallInfo> &stalls, const QStringList &selectedIds);
// The ids of the selected stall rows, in row order.
QStringList getList(const QList<ChoiceStallListEntity> &rows);
} // namespace PrinterChoiceStallRules

// The paged chip row of a choice with five options or more: four chips a page, 80 wide, 12 apart,
// a page 356 wide. Holds the page shown; the answers are the offsets the row scrolls to.
class PageTurnRule {
public:
    static constexpr double chipWidth = 80;
    static constexpr double chipGap = 12;
    static constexpr double pageWidth = 356;
    static constexpr int chipsPerPage = 4;

    explicit PageTurnRule(int optionCount);

    int page() const { return _page; }
    int pageCount() const { return _pageCount; }
    // Where the row opens for the chosen option (none: it stays at the start).
    std::optional<double> initialOffset(int selectedIndex);
    double back();
    // None when there is no page further on.
    std::optional<double> forward();

private:
    int _count;
    int _page = 0;
    int _pageCount;
};
