#pragma once

#include "pub/constants/flag_codes.h"

// The selection marks that the add-on and practice pickers of the goods editor keep in the group
// records they hold: a group's "selected" (at least one of its items chosen) and "allSelected" (all
// of them chosen; a group without items counts as all chosen), and each item's "status". "1" is on,
// "0" off.
//
//     selection_marks::markLoaded(group, &Rows::attachVos, &AttachVos::attachSkuId, chosenSkuIds);
//     selection_marks::setChosen(group, &Rows::attachVos, index, true);

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace selection_marks {

inline QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

template <class Item>
bool isChosen(const Item &item)
{
    return item.status == Flag::yes;
}

// Recomputes the group's marks from its items' marks.
template <class Group, class Item>
void updateGroup(Group &group, std::optional<QList<Item>> Group::*items)
{
    bool any = false;
    bool all = true;
    if (const auto &list = group.*items) {
        for (const Item &item : *list) {
            const bool chosen = isChosen(item);
            any = any || chosen;
            all = all && chosen;
        }
    }
    group.selected = flag(any);
    group.allSelected = flag(all);
}

// A group that the goods being edited already carries: it is selected, each item whose id is in
// `chosenIds` is marked chosen and the others not, and "allSelected" tells whether all are chosen.
template <class Group, class Item>
void markLoaded(Group &group, std::optional<QList<Item>> Group::*items, std::optional<QString> Item::*id,
                const QStringList &chosenIds)
{
    bool all = true;
    if (auto &list = group.*items) {
        for (Item &item : *list) {
            const bool chosen = (item.*id) && chosenIds.contains(*(item.*id));
            item.status = flag(chosen);
            all = all && chosen;
        }
    }
    group.selected = flag(true);
    group.allSelected = flag(all);
}

// Chooses or un-chooses the item at `index` and recomputes the group's marks.
template <class Group, class Item>
void setChosen(Group &group, std::optional<QList<Item>> Group::*items, qsizetype index, bool chosen)
{
    auto &list = group.*items;
    if (!list || index < 0 || index >= list->size())
        return;
    (*list)[index].status = flag(chosen);
    updateGroup(group, items);
}

// What is saved: the chosen items of a selected group (none when the group is not selected).
template <class Group, class Item>
QList<Item> chosenItems(const Group &group, std::optional<QList<Item>> Group::*items)
{
    QList<Item> out;
    if (group.selected != Flag::yes || !(group.*items))
        return out;
    for (const Item &item : *(group.*items)) {
        if (isChosen(item))
            out.append(item);
    }
    return out;
}

} // namespace selection_marks
