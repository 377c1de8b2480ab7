#pragma once

#include "utils/seam_entry.h"

#include "module/after_payment_home/table/table_state_date.h"
#include "net/mqtt/mqtt_order_content.h"
#include "pub/entity/store/staff_list_entity.h"
#include "pub/event/event_bus_util.h"
#include "pub/widget/dialog/dialog_handle.h"
#include "pub/widget/state_view/net_state_view_logic.h"

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>
#include <QCoro/QCoroTask>

#include <optional>

struct DetailMainEntity;

// The controller of the dine-in table screen (route "/table"): every table of the shop by area
// and by area and status, the status moves, the counters, the tap actions, the table pushes of the
// order topic and the amounts left to pay.
class ListCashierTableLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route binding of /table")
    Q_PROPERTY(int revision READ revision NOTIFY updated)
    Q_PROPERTY(int areaIndex READ areaIndex NOTIFY areaIndexChanged)
    Q_PROPERTY(int tableState READ tableStateValue WRITE setTableStateValue NOTIFY updated)
    Q_PROPERTY(int areaCount READ areaCount NOTIFY updated)
    Q_PROPERTY(bool floorPlan READ floorPlan NOTIFY updated)
    Q_PROPERTY(int allCount MEMBER allCount NOTIFY updated)
    Q_PROPERTY(int freeCount MEMBER freeCount NOTIFY updated)
    Q_PROPERTY(int orderingCount MEMBER orderingCount NOTIFY updated)
    Q_PROPERTY(int toSettleCount MEMBER toSettleCount NOTIFY updated)
    Q_PROPERTY(int toClearCount MEMBER toClearCount NOTIFY updated)
    Q_PROPERTY(int settleTableCount MEMBER settleTableCount NOTIFY updated)
    Q_PROPERTY(int settlePeopleCount MEMBER settlePeopleCount NOTIFY updated)
    Q_PROPERTY(qint64 settleAmountTotal MEMBER settleAmountTotal NOTIFY updated)
    Q_PROPERTY(NetStateViewLogic *netStateLogic READ netState CONSTANT)
public:
    static constexpr const char *typeName = "ListCashierTableLogic";
    static constexpr int settleDelayMs = 800;

    explicit ListCashierTableLogic(QObject *parent = nullptr);
    ~ListCashierTableLogic() override;

    // Registers the factory and the repository's hooks into this controller (once).
    static void registerType();
    static ListCashierTableLogic *to();
    static bool isRegistered();

    // ---- state ----
    NetStateViewLogic netStateLogic;
    TableGroup allAreaGroup;
    QList<TableAreaGroup> areaGroups;
    QList<TableStateDate> stateGroups;
    int allCount = 0, freeCount = 0, orderingCount = 0, toSettleCount = 0, toClearCount = 0;
    int settleTableCount = 0, settlePeopleCount = 0;
    qint64 settleAmountTotal = 0;
    TableState tableState = TableState::all;
    TablePtr curTable;

    int revision() const { return _revision; }
    int areaIndex() const { return _areaIndex; }
    int tableStateValue() const { return int(tableState); }
    void setTableStateValue(int value);
    int areaCount() const { return int(areaGroups.size()); }
    bool floorPlan() const;
    NetStateViewLogic *netState() { return &netStateLogic; }

    // ---- hooks ----
    void onInit();
    void onReady();
    void onClose();

    // ---- loading and lists ----
    Q_INVOKABLE void refresh() { refreshApi(); }
    QCoro::Task<bool> refreshApi();
    void _updateTableStateInfo(int index);
    // Status update of `table` (passed before its status changes).
    void _upDateTableByTableId(const QString &status, const TablePtr &table, qint64 curPeopleNum = 0,
                               std::optional<qint64> updateTime = std::nullopt);
    std::optional<QString> getTableName(const QString &tableId) const;
    QList<TablePtr> getTableCodeList() const;
    QList<TablePtr> tablesOfPage(int page) const;
    Q_INVOKABLE void setIndex(int index, bool autoScroll = false);
    // The tables of every area, in area order (all-areas group in list mode).
    QList<TablePtr> allTables() const;
    TablePtr findByIdAndArea(const QString &tableId, const std::optional<QString> &areaId) const;
    TablePtr findById(const QString &tableId) const;
    TablePtr findByAreaGroup(const QString &tableId, const std::optional<QString> &areaId) const;

    // ---- for the views ----
    // The status filter of the panel (the selected one tapped again stays selected).
    void changeTableState(TableState state) { setTableStateValue(int(state)); }
    Q_INVOKABLE void changeTableState(int state) { setTableStateValue(state); }
    // A filter's label with its count, in every interface language.
    Q_INVOKABLE static QString filterLabel(const QString &label, int count);
    // The tables of page `page` for the current filter (`filtered`) or all of them, as maps.
    Q_INVOKABLE QVariantList tableCards(int page, bool filtered = true) const;
    // Area tabs: {areaName, viewLength, viewWidth, showBackgroundImage, hasTables}.
    Q_INVOKABLE QVariantList areaTabs() const;
    // A tap on the table with that id: the action of its status.
    Q_INVOKABLE void tapTable(const QString &tableId);
    // "<<" and ">>".
    Q_INVOKABLE void previousArea();
    Q_INVOKABLE void nextArea();
    // An area picture of the floor plan failed to load.
    Q_INVOKABLE void logImageError(const QString &error);

    // ---- tap actions ----
    QCoro::Task<> openCashierTable(TablePtr table);
    // What the opening dialog calls: guest count text, staff, deposit flag.
    QCoro::Task<> _openTable(TablePtr table, QString guests, std::optional<StaffInfo> staff, bool deposit);
    void toOrder(const TablePtr &table);
    QCoro::Task<> toSettleAccounts(TablePtr table);
    QCoro::Task<> toClearTable(TablePtr table);
    QCoro::Task<> _clearTable(TablePtr table, DialogHandle question);
    QCoro::Task<> _refreshCurTableInfo(TablePtr table);
    void toSettleAccountsFromOrderList(const DetailMainEntity &order, bool changeMode = false);
    void reverseCheckout(const QString &areaId, const QString &orderId, const QString &tableName, qint64 guestNum,
                         const QString &tableId, bool changeMode = false);
    void cleaTable(const TablePtr &table);
    void bindBusiOrderId(const QString &status, const TablePtr &table, const QString &busiOrderId = QString());
    void updateaABillFlag(const QString &flag);

    // ---- pushes and amounts ----
    void _refreshTableByMQTT(const MqttOrderContent &content);
    QCoro::Task<> singleTableCalculateSettleAmount(std::optional<QString> busiOrderId = std::nullopt,
                                                    std::optional<QString> tableId = std::nullopt);
    QCoro::Task<> calculateAllSettleAmounts();
    QCoro::Task<std::optional<qint64>> _calculateTableSettleAmount(TablePtr table);
    QList<TablePtr> settleCandidates() const;

    // The dine-in checkout's table, set by the shell's wiring (none by default).
    static std::function<TablePtr()> &checkoutTableSource();
    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();

Q_SIGNALS:
    void updated();
    void areaIndexChanged();
    // The page view should show page `index` (tabs and arrows).
    void jumpToPage(int index);

private:
    void _update();
    void _updateTableCodeList(const QString &oldStatus, const QString &tableId, const TablePtr &table,
                              TableStateDate &group);
    void _applyStatus(TableInfo &t, const QString &status, qint64 people, qint64 time);
    void _navigateToCheckout(const TablePtr &table, bool changeMode);
    QCoro::Task<> _autoCancelled(QString tableId);
    static void _popToTable();

    int _revision = 0;
    int _areaIndex = 0;
    EventSubscription mqttSubscription;
};
