#pragma once

#include "module/commodity_manager/add_package/provider/new_package_group_provider.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariantList>
#include <QVariantMap>
#include <QCoro/QCoroTask>

// What the optional group editor's views call (QML name NewPackageGroupEditor): the cards' data
// drawn from the program's one list of groups being edited, the card and goods-table edits, the
// two pickers it opens and the completion that hands the groups to the set-meal editor.
//
// Redraws: `stateChanged` redraws every card (an announced change of the list); `cardChanged`
// redraws one card (its select type, counts or repeat switch); name and add-on price edits redraw
// nothing, so a field being typed in keeps its text and caret.
class AddCommodityPackageLogic;
Q_MOC_INCLUDE("module/commodity_manager/add_package/add_commodity_package_logic.h")

class NewPackageGroupEditor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int groupCount READ groupCount NOTIFY stateChanged)
public:
    using Group = NewPackageGroupProvider::Group;
    using Row = NewPackageGroupProvider::Row;

    static NewPackageGroupEditor &instance();
    static NewPackageGroupEditor *create(QQmlEngine *, QJSEngine *);

    // The rows after the one at `from` was dropped at gap `gap` (gaps counted before the row is
    // taken out, 0 before the first row, size after the last).
    static QList<Row> dropped(const QList<Row> &rows, int from, int gap);
    // An add-on price in fen as its field shows it: yuan with two decimals, empty for none or 0.
    static QString addPriceText(const std::optional<qint64> &fen);

    int groupCount() const { return int(provider().state().size()); }

    // {name, range, typeKey, rowCount, checkNum, maxCheckNum, repeatShown, repeatOn, hasTable,
    //  rows: [{name, price, preselected}]} of the group at `index`.
    Q_INVOKABLE QVariantMap card(int index) const;

    // The dialog's first frame: the groups it was given (JSON text of the list), or one new group,
    // and the set-meal editor whose pickers it opens and that takes the completed groups.
    Q_INVOKABLE void open(const QVariant &optionalGroupList, AddCommodityPackageLogic *setMeal);
    Q_INVOKABLE void addGroup();
    Q_INVOKABLE void removeGroup(int index);
    Q_INVOKABLE void changeName(int index, const QString &name);
    Q_INVOKABLE void chooseType(int index, bool range);
    Q_INVOKABLE void typeCount(int index, const QString &text, bool maximum);
    Q_INVOKABLE void flipRepeat(int index);
    Q_INVOKABLE void typeAddPrice(int index, int row, const QString &text);
    Q_INVOKABLE void togglePreselect(int index, int row);
    Q_INVOKABLE void deleteRow(int index, int row);
    Q_INVOKABLE void dropRow(int index, int from, int gap);
    // The add-on price field's filter: digits and a point, two decimals at most.
    Q_INVOKABLE QVariantMap filterAmount(const QString &oldText, const QString &newText, int caret) const;

    // The goods picker for the group's goods; its confirmed rows become the group's.
    Q_INVOKABLE void pickGoods(int index);
    // The shop's stored groups; the ticked ones are added as new groups.
    Q_INVOKABLE void pickGroups();
    // True when the groups passed the check and went to the set-meal editor (the dialog closes).
    Q_INVOKABLE bool complete();
    // The close mark: nothing is handed back.
    Q_INVOKABLE void dismiss();
    // The select type row closes the on-screen keyboard before its pop-over opens.
    Q_INVOKABLE void closeKeyBoard();

    QCoro::Task<> pickGoodsFor(int index);
    QCoro::Task<> pickStoredGroups();

Q_SIGNALS:
    void stateChanged();
    void cardChanged(int index);

private:
    NewPackageGroupEditor();
    // The set-meal editor of the open dialog; gone with it.
    QPointer<AddCommodityPackageLogic> _setMeal;
    static NewPackageGroupProvider &provider() { return newPackageGroupNotifierProvider(); }
    bool has(int index) const { return index >= 0 && index < groupCount(); }
    bool hasRow(int index, int row) const;
};
