#pragma once

#include "module/after_payment_home/table/table_state_date.h"

#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantList>
#include <QCoro/QCoroTask>

#include <functional>

// What the picking dialog does: move one table's order, or merge the orders of several tables.
enum class ChangeCombineTableType { change, combine };
// Where a change of table starts: the table screen's picking dialog, or the checkout of the table.
enum class ChangeTableFromType { tableList, tableDetail };

// Changing a table and combining tables: the selection marks of the picking dialog and of the two
// target dialogs, their area tabs, the two server operations and the merge of the unsent carts.
// The marks live on the table screen's own records (one record per table in every list), so a mark
// made under one area tab is seen under every other.
class ChangeCombineTableLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route binding of /table")
    Q_PROPERTY(int settleTabIndex READ settleTabIndex NOTIFY headChanged)
    Q_PROPERTY(int emptyTabIndex READ emptyTabIndex NOTIFY headChanged)
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)
public:
    static constexpr const char *typeName = "ChangeCombineTableLogic";
    static constexpr const char *listView = "ChangeCombineTableList";
    static constexpr const char *changeTargetListView = "SelectToChangeTableList";
    static constexpr const char *combineTargetListView = "SelectToCombineTableList";

    explicit ChangeCombineTableLogic(QObject *parent = nullptr);
    static void registerType();
    static ChangeCombineTableLogic *to();

    QList<TablePtr> selectTableCodeList; // copies of the tables chosen for a combination
    TablePtr changeSourceTable;          // the table whose order a change moves

    int settleTabIndex() const { return _settleTabIndex; }
    int emptyTabIndex() const { return _emptyTabIndex; }
    int revision() const { return _revision; }

    void onInit();

    // ---- area groups ----
    // Groups holding a table to settle, in display order.
    QList<TableStateDate> getSettleTableStateDate() const;
    // Groups holding a free table, in display order.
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

    // ---- the picking dialog ----
    void resetAllSettleTableList();
    // The tables to settle of the tab shown; `preSelected` (the checkout's table) is marked.
    QList<TablePtr> getTableCodeList(const TablePtr &preSelected = nullptr) const;
    Q_INVOKABLE void changeTableSelect(int index);
    Q_INVOKABLE void combineTableSelect(int index);
    void getChangeSelectTableInfo();
    void getSelectedTableCodeList();

    // ---- the change's target dialog ----
    QList<TablePtr> getEmptyTableCodeList() const;
    Q_INVOKABLE void changeToTableSelect(int index);
    void resetEmptyTableList();
    TablePtr getChangeTargetTable() const;
    QCoro::Task<bool> requestChangeOrderTable(ChangeTableFromType from);

    // ---- the combination's target dialog ----
    Q_INVOKABLE void combineToTableSelect(int index);
    TablePtr getCombineTargetTable() const;
    QStringList getCombineTableIds() const;
    QCoro::Task<bool> requestCombineOrderTable();

    // Moves the unsent lines of the sources, in their order, before the target's own lines.
    static void tableGoodsListMerge(const QString &targetId, const QStringList &sourceIds);

    // ---- the buttons ----
    // "tableChange" / "tableCombine" of the table screen's panel: the staff gate, then the picking
    // dialog, or the toast when no table waits for settlement.
    QCoro::Task<> startFromTableScreen(ChangeCombineTableType type);
    // "nextStep" of the picking dialog.
    QCoro::Task<> nextStep(ChangeCombineTableType type);
    // "tableChangeCombineConfirm" of the target dialogs.
    QCoro::Task<> confirmChange(ChangeTableFromType from);
    QCoro::Task<> confirmCombine();
    Q_INVOKABLE void tapOperation(bool combine) { startFromTableScreen(combine ? ChangeCombineTableType::combine : ChangeCombineTableType::change); }
    Q_INVOKABLE void tapNextStep(bool combine) { nextStep(combine ? ChangeCombineTableType::combine : ChangeCombineTableType::change); }
    Q_INVOKABLE void tapConfirmChange(bool fromCheckout) { confirmChange(fromCheckout ? ChangeTableFromType::tableDetail : ChangeTableFromType::tableList); }
    Q_INVOKABLE void tapConfirmCombine() { confirmCombine(); }

    // The cells of the grids as the views draw them: {empty, tableId, codeDesc, guests, startTime,
    // selected}. A cell whose table left the status of its grid is empty.
    Q_INVOKABLE QVariantList pickCards(const QVariant &preSelected = QVariant()) const;
    Q_INVOKABLE QVariantList changeTargetCards() const;
    Q_INVOKABLE QVariantList combineTargetCards() const;

    // Whether a member is attached to the table; answered by the member controller while it is
    // registered (no member otherwise).
    static std::function<bool(const QString &tableId)> &tableHasMember();

Q_SIGNALS:
    // Redraw the views of these ids.
    void update(const QStringList &ids);
    void headChanged();
    void revisionChanged();

private:
    void _redraw(const QStringList &ids);
    void _refresh(const char *view);

    int _settleTabIndex = 0; // picking dialog: index into the groups with tables to settle
    int _emptyTabIndex = 0;  // change's target dialog: index into the groups with free tables
    int _revision = 0;
};
