#pragma once

// The working list of a set meal's optional groups while the group editor is open: every change
// the editor makes, the rules that tie the repeat switch to the counts, the limit on preselected
// goods and the check that must pass before the groups go back to the set-meal editor.
//
// One list for the program's run, empty between two openings of the editor. The list owns its
// groups: what comes in is copied and what goes out belongs to its receiver, so an editor closed
// without completing leaves the caller's groups untouched. Operations that "announce" replace the
// list and emit stateChanged(); the card edits change a group in place and announce nothing (the
// card redraws itself).

#include "pub/entity/goods/query_goods_package_entity.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class NewPackageGroupProvider : public QObject {
    Q_OBJECT
public:
    using Group = query_goods_package::OptionalGroupList;
    using Row = query_goods_package::SkuList;

    static NewPackageGroupProvider &instance();
    // A group as the editor adds it: empty name, pick exactly one, no repeats.
    static Group newGroup();
    // A count text as a number: none, empty or not an integer counts as 0.
    static qint64 count(const std::optional<QString> &text);
    static int rowCount(const Group &group) { return group.skuList ? int(group.skuList->size()) : 0; }
    // How many rows of the group may be preselected: the most in range mode, else the count.
    static qint64 preselectLimit(const Group &group);

    const QList<Group> &state() const { return _state; }
    // The group at `index` for an edit in place (no announcement).
    Group &group(int index) { return _state[index]; }

    void initList(const std::optional<QList<Group>> &groups = std::nullopt);
    void addGroup();
    void addGroupList(const QList<Group> &groups);
    void removeGroup(int index);
    void changePackageName(const QString &name, int index);
    void setSortList(int index, const QList<Row> &rows);
    void deleteSkuList(int index, const QString &skuId);
    void changeSkuListDefault(int index, const QString &isDefault, const QString &skuId);
    bool isCanAddDefault(int index) const;
    bool isComplete() const;
    void reset();

    // The group card's edits, in place.
    void chooseFixedValue(int index);
    void chooseRange(int index);
    void typeCheckNum(int index, const QString &text);
    void typeMaxCheckNum(int index, const QString &text);
    // Flips the repeat switch when the group has at least as many rows as both counts; gives
    // whether it flipped.
    bool flipRepeat(int index);
    // Whether the card offers the repeat switch at all.
    bool isRepeatOffered(int index) const;
    // The add-on price typed for a row: yuan text to fen; an emptied field makes the row free.
    void typeAddPrice(int index, int row, const QString &text);

Q_SIGNALS:
    void stateChanged();

private:
    explicit NewPackageGroupProvider(QObject *parent = nullptr) : QObject(parent) {}
    void announce(QList<Group> next);
    void applyTypedCount(Group &group, qint64 typed);
    QString preselectToast(int index) const;

    QList<Group> _state;
};

// The program's one list of optional groups being edited.
inline NewPackageGroupProvider &newPackageGroupNotifierProvider() { return NewPackageGroupProvider::instance(); }
