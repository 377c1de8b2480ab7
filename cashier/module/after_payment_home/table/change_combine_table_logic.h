#pragma once

#include "module/after_payment_home/table/table_state_date.h"

#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantList>

// Changing a table and combining tables: the area tabs of the two dialogs and the merge of the
// unsent carts.
class ChangeCombineTableLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route binding of /table")
    Q_PROPERTY(int settleTabIndex READ settleTabIndex NOTIFY headChanged)
    Q_PROPERTY(int emptyTabIndex READ emptyTabIndex NOTIFY headChanged)
public:
    static constexpr const char *typeName = "ChangeCombineTableLogic";

    explicit ChangeCombineTableLogic(QObject *parent = nullptr);
    static void registerType();
    static ChangeCombineTableLogic *to();

    int tabIndex = 0;               // first dialog: areas with tables to settle
    int changeTableCurTabIndex = 0; // the change's target dialog: areas with free tables
    QList<TablePtr> selectTableCodeList;
    TablePtr changeSourceTable;     // the table chosen to be changed

    int settleTabIndex() const { return tabIndex; }
    int emptyTabIndex() const { return changeTableCurTabIndex; }

    void onInit();
    QList<TableStateDate> getEmptyTableStateDate() const;
    QList<TableAreaGroup> getAllSettleTableList() const;
    QList<TableAreaGroup> getAllEmptyTableList() const;
    Q_INVOKABLE void setIndex(int index);
    Q_INVOKABLE void setChangeTableCurTabIndex(int index);
    // The heads: area names of the settle or free areas.
    Q_INVOKABLE QStringList settleAreaNames() const;
    Q_INVOKABLE QStringList emptyAreaNames() const;
    // "previous"/"next" of a head ("ChangeCombineTableHead" or "SelectToChangeTableHead").
    Q_INVOKABLE void previous(const QString &head);
    Q_INVOKABLE void next(const QString &head);

    // Moves the unsent lines of the sources, in their order, before the target's own lines.
    static void tableGoodsListMerge(const QString &targetId, const QStringList &sourceIds);

Q_SIGNALS:
    // Redraw the views of these ids.
    void update(const QStringList &ids);
    void headChanged();

private:
    void _redraw(const QStringList &ids);
};
