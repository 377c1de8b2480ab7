/*
 * Keeps two views of one choice in step: the marks in the shop's library and the goods' own group
 * list. initData comes before libraryArrived, which draws the marks from goodsList. changeSelected
 * and allSelected then edit only the marks, and save rebuilds goodsList from them. Deleting on the
 * goods side also clears the matching marks, so a later save does not bring the deleted entry
 * back.
 */
#pragma once

#include "pub/constants/flag_codes.h"
#include "pub/entity/codes/goods_option_rule.h"

#include <QList>
#include <QString>

#include <optional>

// The goods' add-on or practice groups being edited beside the shop's library of them, told once
// for both sides: `Side` names the records, their keys and where the two differ (see
// attach_side.h and method_side.h). The library groups and options carry the marks "selected",
// "allSelected" and "status"; a value other than "1" counts as "0".
template <class Side>
class GoodsOptionGroups {
public:
    using Goods = typename Side::Goods;
    using Option = typename Side::Option;
    using Library = typename Side::Library;
    using LibraryGroup = typename Side::LibraryGroup;
    using LibraryOption = typename Side::LibraryOption;

    std::optional<Library> libraryEntity = Library();
    QList<Goods> goodsList;
    int libraryGroupIndex = 0;
    int goodsGroupIndex = 0;

    static bool on(const std::optional<QString> &code) { return code && *code == Flag::yes; }
    static QString flag(bool value) { return value ? QString(Flag::yes) : QString(Flag::no); }

    // Null stands for both no reply and a reply without rows. The pointer leads into
    // libraryEntity, so it must not be kept across libraryArrived, which replaces that object.
    QList<LibraryGroup> *libraryGroups() { return libraryEntity && libraryEntity->rows ? &*libraryEntity->rows : nullptr; }
    const QList<LibraryGroup> *libraryGroups() const
    {
        return libraryEntity && libraryEntity->rows ? &*libraryEntity->rows : nullptr;
    }
    LibraryGroup *libraryGroup()
    {
        QList<LibraryGroup> *groups = libraryGroups();
        return groups && libraryGroupIndex >= 0 && libraryGroupIndex < groups->size() ? &(*groups)[libraryGroupIndex]
                                                                                       : nullptr;
    }
    Goods *goodsGroup()
    {
        // An index outside the list gives null, which is also how an empty list with index 0 is
        // handled; the editing methods then do nothing.
        return goodsGroupIndex >= 0 && goodsGroupIndex < goodsList.size() ? &goodsList[goodsGroupIndex] : nullptr;
    }
    static QList<Option> &optionsOf(Goods &group)
    {
        auto &options = group.*Side::goodsOptions;
        // A missing list is created here, so the returned reference is valid, but even a caller
        // that only reads leaves an empty list in the group.
        if (!options)
            options = QList<Option>();
        return *options;
    }
    LibraryGroup *libraryGroupWithId(const std::optional<QString> &id)
    {
        if (QList<LibraryGroup> *groups = libraryGroups())
            for (LibraryGroup &g : *groups)
                if (g.*Side::libraryGroupId == id)
                    return &g;
        return nullptr;
    }

    // Copies of the goods editor's groups, both indexes back to 0.
    void initData(const std::optional<QList<Goods>> &editorGroups)
    {
        libraryGroupIndex = 0;
        goodsGroupIndex = 0;
        // The list is held by value, so edits here leave the editor's groups as they were; no
        // groups at all counts as an empty list.
        goodsList = editorGroups.value_or(QList<Goods>());
    }

    // A library reply arrived: it replaces the marks, and the goods' groups are marked in it.
    void libraryArrived(Library reply)
    {
        libraryEntity = std::move(reply);
        if (QList<LibraryGroup> *groups = libraryGroups()) {
            for (LibraryGroup &library : *groups) {
                for (Goods &goods : goodsList) {
                    if (goods.*Side::goodsGroupId != library.*Side::libraryGroupId)
                        continue;
                    library.selected = flag(true);
                    // Starts true and falls with the first option that is off. With library
                    // options A, B, C and goods holding A and C, the group ends as selected "1"
                    // and allSelected "0". A library group without options keeps true.
                    bool all = true;
                    if (auto &options = library.*Side::libraryOptions) {
                        for (LibraryOption &option : *options) {
                            for (const Option &chosen : optionsOf(goods))
                                if (Side::fetchMatches(option, chosen))
                                    option.status = flag(true);
                            all = all && on(option.status);
                        }
                    }
                    library.allSelected = flag(all);
                }
            }
        }
        // The new reply may have fewer groups than the one the index was chosen in.
        clampLibraryIndex();
    }

    void changeSelected(int index)
    {
        LibraryGroup *group = libraryGroup();
        if (!group || !(group->*Side::libraryOptions) || index < 0 || index >= (group->*Side::libraryOptions)->size())
            return;
        QList<LibraryOption> &options = *(group->*Side::libraryOptions);
        LibraryOption &option = options[index];
        option.status = flag(!on(option.status));
        // The group's marks follow from its options: with one of three on, selected is "1" and
        // allSelected "0"; switching that one off sets both to "0".
        recount(*group);
    }

    // False: the group has no options to choose (the caller shows the side's toast).
    bool allSelected()
    {
        LibraryGroup *group = libraryGroup();
        // No current group is not the empty-group case, so it returns true and no toast is due.
        if (!group)
            return true;
        const bool hasOptions = (group->*Side::libraryOptions) && !(group->*Side::libraryOptions)->isEmpty();
        bool mark = false;
        // A fully marked group is cleared and any other is filled, so one of three marked becomes
        // three of three. The options are required only for filling; a marked group without
        // options can still be cleared.
        if (!on(group->allSelected)) {
            if (!hasOptions)
                return false;
            mark = true;
        }
        group->allSelected = flag(mark);
        group->selected = flag(mark);
        if (auto &options = group->*Side::libraryOptions)
            for (LibraryOption &option : *options)
                option.status = flag(mark);
        return true;
    }

    // Library to goods: the chosen groups and options in library order, each kept group's rules.
    void save()
    {
        // The copy must be taken before the clear, because the rules set on the goods' groups
        // exist only there.
        const QList<Goods> previous = goodsList;
        goodsList.clear();
        const QList<LibraryGroup> *groups = libraryGroups();
        if (groups) {
            for (const LibraryGroup &library : *groups) {
                if (!on(library.selected))
                    continue;
                QList<Option> options;
                if (const auto &libraryOptions = library.*Side::libraryOptions)
                    for (const LibraryOption &option : *libraryOptions)
                        if (on(option.status))
                            options << Side::optionFromLibrary(option);
                Goods built = Side::groupFromLibrary((library.*Side::libraryGroupId).value_or(QString()),
                                                     (library.*Side::libraryGroupName).value_or(QString()), options);
                // Only isRequired and the second rule carry over from the earlier group with the
                // same id. Options come fresh from the library, so an order made with moveOption
                // gives way to the library's order. A newly chosen group keeps what
                // groupFromLibrary gave it.
                for (const Goods &before : previous) {
                    if (before.*Side::goodsGroupId == built.*Side::goodsGroupId) {
                        built.isRequired = before.isRequired;
                        built.*Side::secondRule = before.*Side::secondRule;
                    }
                }
                goodsList << built;
            }
        }
        if (goodsGroupIndex >= goodsList.size())
            goodsGroupIndex = 0;
    }

    // The reordered options of the current goods group.
    void setSortList(const QList<Option> &options)
    {
        if (Goods *group = goodsGroup())
            group->*Side::goodsOptions = options;
    }
    // Moves an option of the current goods group from one place to another (the drop target's
    // place as the list showed it while dragging).
    void moveOption(int from, int to)
    {
        Goods *group = goodsGroup();
        if (!group)
            return;
        QList<Option> options = optionsOf(*group);
        if (from < 0 || from >= options.size() || to < 0 || to >= options.size() || from == to)
            return;
        // The option is taken out first, so it ends up exactly at index to: in A, B, C, D a move
        // from 0 to 2 gives B, C, A, D. The last index stays valid, since inserting at the
        // shortened list's size appends.
        const Option moved = options.takeAt(from);
        options.insert(to, moved);
        setSortList(options);
    }

    void deleteItem(int index)
    {
        Goods *group = goodsGroup();
        if (!group || index < 0 || index >= optionsOf(*group).size())
            return;
        // Taken as a copy, because the library marks are matched against it after it has left the
        // list.
        const Option removed = optionsOf(*group).takeAt(index);
        // A group does not stay without options: removing its last one removes the group and all
        // its library marks.
        if (optionsOf(*group).isEmpty()) {
            deleteGroup();
            return;
        }
        if (LibraryGroup *library = libraryGroupWithId(group->*Side::goodsGroupId)) {
            // Options remain, so the group stays selected, but with one gone it can no longer
            // count as fully selected.
            library->selected = flag(true);
            library->allSelected = flag(false);
            if (auto &options = library->*Side::libraryOptions)
                for (LibraryOption &option : *options)
                    if (Side::deleteMatches(option, removed))
                        option.status = flag(false);
        }
    }

    void deleteGroup()
    {
        Goods *group = goodsGroup();
        if (!group)
            return;
        // The lookup has to precede removeAt: group points into goodsList and is no longer valid
        // once its entry is removed.
        if (LibraryGroup *library = libraryGroupWithId(group->*Side::goodsGroupId)) {
            library->selected = flag(false);
            library->allSelected = flag(false);
            if (auto &options = library->*Side::libraryOptions)
                for (LibraryOption &option : *options)
                    option.status = flag(false);
        }
        goodsList.removeAt(goodsGroupIndex);
        goodsGroupIndex = 0;
    }

    void setIsRequired()
    {
        // A missing value counts as off, so the first switch turns it on.
        if (Goods *group = goodsGroup())
            group->isRequired = flag(!on(group->isRequired));
    }
    void switchSecondRule()
    {
        Goods *group = goodsGroup();
        if (!group)
            return;
        group->*Side::secondRule = flag(!on(group->*Side::secondRule));
        // Runs after the flip, so the side sees the new value and can adjust the rest of the group
        // to it.
        Side::afterSecondRule(*group);
    }
    // A tap on an option's default mark.
    void toggleDefault(int index)
    {
        Goods *group = goodsGroup();
        if (!group || index < 0 || index >= optionsOf(*group).size())
            return;
        // What a tap changes is left to the side, which gets the whole group as well as its
        // options; the index has been checked here.
        Side::toggleDefault(*group, optionsOf(*group), index);
    }

private:
    static void recount(LibraryGroup &group)
    {
        bool any = false;
        // True would stand for an empty list, but changeSelected calls this only after finding an
        // option at its index, so at least one is counted.
        bool all = true;
        if (const auto &options = group.*Side::libraryOptions)
            for (const LibraryOption &option : *options) {
                any = any || on(option.status);
                all = all && on(option.status);
            }
        group.selected = flag(any);
        group.allSelected = flag(all);
    }
    void clampLibraryIndex()
    {
        const QList<LibraryGroup> *groups = libraryGroups();
        // Covers only an index that is too high or a missing list; a negative one is caught by
        // libraryGroup().
        if (!groups || libraryGroupIndex >= groups->size())
            libraryGroupIndex = 0;
    }
};
