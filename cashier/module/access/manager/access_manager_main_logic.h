#pragma once

#include "pub/entity/access/access_manager_list_store_order.h"
#include "pub/entity/codes/access_store_codes.h"
#include "pub/entity/access/access_manager_list_store_sku.h"
#include "pub/entity/access/access_manager_operate_record.h"
#include "pub/entity/store/query_store_entity.h"
#include "pub/entity/store/staff_list_entity.h"
#include "pub/widget/refresher/j_refresher_control_help.h"
#include "pub/widget/selected_menu_controller.h"
#include "module/staff_permission/model/staff_permission_type.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantList>
#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

class AppTimer;

// The presets of the order list's time range, each a count of calendar months back from today.
enum class AccessManagerDateSelectType { oneMon = 1, threeMon = 3, sixMon = 6, twelveMon = 12 };

// The goods-storage page's controller: the filters of the order list, the loaded orders, the
// selected order with its stored goods and operation records, and the working state of the
// take-out and clean-up dialogs. It runs every server call of the storage-management tab. Views
// rebuild when it signals `updated` with their id; an empty id is the page itself.
class AccessManagerMainLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    Q_PROPERTY(int initialIndex READ initialIndex NOTIFY updated)
    Q_PROPERTY(QStringList searchTypeTitles READ searchTypeTitles CONSTANT)
    Q_PROPERTY(QStringList statusTitles READ statusTitles CONSTANT)
    Q_PROPERTY(QStringList dateKindTitles READ dateKindTitles CONSTANT)
    Q_PROPERTY(QStringList locationTitles READ locationTitles NOTIFY updated)
    Q_PROPERTY(SelectedMenuController *statusController READ statusController CONSTANT)
    Q_PROPERTY(SelectedMenuController *dateStatusController READ dateStatusController CONSTANT)
    Q_PROPERTY(SelectedMenuController *orderStatusMenuController READ orderStatusMenuController CONSTANT)
    Q_PROPERTY(SelectedMenuController *locationMenuController READ locationMenuController CONSTANT)
    Q_PROPERTY(JRefresherControlHelp *orderRefreshHelp READ orderRefreshHelp CONSTANT)
    Q_PROPERTY(JRefresherControlHelp *skuRefreshHelp READ skuRefreshHelp CONSTANT)
    Q_PROPERTY(JRefresherControlHelp *recordRefreshHelp READ recordRefreshHelp CONSTANT)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(QString startTimeStr READ startTimeStr NOTIFY updated)
    Q_PROPERTY(QString endTimeStr READ endTimeStr NOTIFY updated)
    Q_PROPERTY(int selectIndex READ selectIndex NOTIFY updated)
    Q_PROPERTY(int orderTotal READ orderTotal NOTIFY updated)
    Q_PROPERTY(int recordTotal READ recordTotal NOTIFY updated)
    Q_PROPERTY(bool isPrintStoreTicket MEMBER _isPrintStoreTicket NOTIFY updated)
    Q_PROPERTY(bool isPrintTagStoreTicket MEMBER _isPrintTagStoreTicket NOTIFY updated)
    Q_PROPERTY(bool isPrintTakeoutTicket MEMBER _isPrintTakeoutTicket NOTIFY updated)
public:
    static constexpr const char *typeName = "AccessManagerMainLogic";
    static constexpr int pageSize = 20;
    static constexpr int remarkMaxLength = 50;
    // How long the search text must rest before the list reloads.
    static constexpr int searchQuietMs = 1000;
    static constexpr int permanentDays = -1;

    explicit AccessManagerMainLogic(QObject *parent = nullptr);
    ~AccessManagerMainLogic() override;

    static void registerType();
    // The registered controller, registered first when none is.
    static AccessManagerMainLogic *to();

    void onInit();
    // Called once when the page's controllers are released (and by the destructor).
    void onClose();

    // ---- state read by the views and the tests ----
    int initialIndex() const { return _initialIndex; }
    QStringList searchTypeTitles() const { return _searchTypeTitles; }
    QStringList statusTitles() const { return _statusTitles; }
    QStringList dateKindTitles() const { return _dateKindTitles; }
    QStringList locationTitles() const { return _locationTitles; }
    SelectedMenuController *statusController() const { return _statusController; }
    SelectedMenuController *dateStatusController() const { return _dateStatusController; }
    SelectedMenuController *orderStatusMenuController() const { return _orderStatusMenuController; }
    SelectedMenuController *locationMenuController() const { return _locationMenuController; }
    JRefresherControlHelp *orderRefreshHelp() const { return _orderRefreshHelp; }
    JRefresherControlHelp *skuRefreshHelp() const { return _skuRefreshHelp; }
    JRefresherControlHelp *recordRefreshHelp() const { return _recordRefreshHelp; }
    QString searchText() const { return _searchText; }
    void setSearchText(const QString &text);
    QString startTimeStr() const { return _startTimeStr; }
    QString endTimeStr() const { return _endTimeStr; }
    AccessManagerDateSelectType dateSelectType() const { return _dateSelectType; }
    int selectIndex() const { return _selectIndex; }
    int orderTotal() const { return _orderTotal; }
    int recordTotal() const { return _recordTotal; }
    std::optional<QString> queryType() const { return _queryType; }
    std::optional<QString> statusType() const { return _statusType; }
    QString timeType() const { return _timeType; }
    std::optional<QString> storeId() const { return _storeId; }
    const QList<AccessManagerSingleStoreOrder> &storeOrderList() const { return _storeOrderList; }
    const std::optional<AccessManagerSingleStoreOrder> &selectStoreOrder() const { return _selectStoreOrder; }
    // The lines of the selected order; the take-out and clean-up lists index into them, so the two
    // dialogs share each line's tick and count.
    const QList<AccessManagerSingleStoreSku> &orderSkuList() const { return _orderSkuList; }
    // A reply's lines become the order's lines, each count starting at what remains.
    void replaceOrderSkuList(QList<AccessManagerSingleStoreSku> rows);
    QList<AccessManagerSingleStoreSku> takeOutGoodsList() const;
    QList<AccessManagerSingleStoreSku> expiredCleanGoodsList() const;
    const QList<AccessManagerSingleOperateRecord> &operateRecordList() const { return _operateRecordList; }
    const QList<AccessManagerSingleOperateRecord::SkuList> &recordGoodsDetailList() const
    {
        return _recordGoodsDetailList;
    }
    bool isTakeOutAllSelected() const { return _isTakeOutAllSelected; }
    bool isExpiredCleanAllSelected() const { return _isExpiredCleanAllSelected; }
    QString takeOutRemark() const { return _takeOutRemark; }
    QString expiredCleanRemark() const { return _expiredCleanRemark; }
    const std::optional<StaffInfo> &takeOutStaff() const { return _takeOutStaff; }
    std::optional<int> renewalDays() const { return _renewalDays; }
    void setRenewalDays(std::optional<int> days) { _renewalDays = days; }
    void setPrintFlags(bool storeTicket, bool tagStoreTicket, bool takeoutTicket);

    // ---- loads ----
    QCoro::Task<> fetchLocationList();
    // One page of orders; completes when the page is applied (or refused).
    QCoro::Task<> fetchListStoreOrder(bool refresh, bool showLoading = false);
    QCoro::Task<> fetchListStoreSku(bool refresh);
    QCoro::Task<> fetchListOperateRecord(bool refresh);
    bool dataValidity() const;
    void setLocationList(std::optional<QueryStoreEntity> entity);
    Q_INVOKABLE void updateStarAndEndTime(const QString &start, const QString &end);

    // ---- filters and tab ----
    Q_INVOKABLE void selectOrder(int index);
    Q_INVOKABLE void changeQueryType(int index);
    Q_INVOKABLE void changeQueryStatusType(int index);
    Q_INVOKABLE void changeDateTimeType(int index);
    Q_INVOKABLE void changeLocationType(int index);
    Q_INVOKABLE void resetCondition();
    Q_INVOKABLE void changeInitialIndex(int index, bool refresh = false);
    // The list's gestures: the first page without the indicator, the next page with or without.
    Q_INVOKABLE void query();
    Q_INVOKABLE void refreshOrders();
    Q_INVOKABLE void loadMoreOrders(bool showLoading);
    Q_INVOKABLE void loadMoreRecords();
    Q_INVOKABLE void fetchListOperateRecordAgain() { fetchListOperateRecord(true); }

    // ---- the guarded openers of the page's buttons ----
    Q_INVOKABLE void openManagementTab();
    Q_INVOKABLE void openNewDepositTab();
    Q_INVOKABLE void openLocationManager();
    Q_INVOKABLE void openSettings();
    Q_INVOKABLE void openDateSelect();
    Q_INVOKABLE void openTakeOut();
    Q_INVOKABLE void openRenewal();
    Q_INVOKABLE void openExpiredClean();
    Q_INVOKABLE void openRecordDetail(int recordIndex);
    // The take-out dialog's count keypad for line `index`, and its waiter choice (staff mode "0").
    Q_INVOKABLE void openCountKeypad(int index);
    Q_INVOKABLE void openWaiterPicker();
    // The dialogs' confirm buttons: the request runs and, on success, `takeOutSucceeded` or
    // `cleanupSucceeded` tells the dialog to close.
    Q_INVOKABLE void confirmTakeOut();
    Q_INVOKABLE void confirmCleanup();
    // Each completes when what it opened has closed (or at once when the gate refused).
    QCoro::Task<> takeOut();
    QCoro::Task<> renewal();
    QCoro::Task<> expiredClean();
    QCoro::Task<> runLineAction(StaffPermissionType right, const char *gateKey, const char *emptyKey,
                                QCoro::Task<std::optional<QVariant>> (*dialog)(), void (AccessManagerMainLogic::*clear)());

    // ---- actions; each completes when its reply was handled and tells whether it succeeded ----
    QCoro::Task<bool> fetchFullRenewalStoreOrder();
    QCoro::Task<bool> takeOutStoreSku();
    QCoro::Task<bool> cleanupStoreSku();
    // A renewal, take-out or clean-up is on its way: its button stays disabled.
    Q_INVOKABLE bool actionRunning() const { return _actionRunning; }
    Q_INVOKABLE bool isExistExpiredGoods() const;
    void changeSelectStaffInfo(std::optional<StaffInfo> staff);

    // ---- ticks and counts of the dialogs ----
    Q_INVOKABLE void takeOutGoodsCheckBoxRefreshStatus(bool value);
    Q_INVOKABLE void takeOutGoodsItemChangeCheckBoxRefreshStatus(bool value, int index);
    Q_INVOKABLE void expiredCleanCheckBoxRefreshStatus(bool value);
    Q_INVOKABLE void expiredCleanItemChangeCheckBoxRefreshStatus(bool value, int index);
    Q_INVOKABLE bool takeoutGoodsItemAddBtnEnable(const QString &count, int index) const;
    Q_INVOKABLE bool takeoutGoodsItemMinimizeBtnEnable(const QString &count) const;
    Q_INVOKABLE void takeoutGoodsItemAdd(const QString &count, int index);
    Q_INVOKABLE void takeoutGddosItemMinimize(const QString &count, int index);
    // A count typed on the keypad; refused unless it lies in (0, surplusNum].
    Q_INVOKABLE bool setTakeOutCount(int index, const QString &count);
    Q_INVOKABLE void setTakeOutRemark(const QString &remark);
    Q_INVOKABLE void setExpiredCleanRemark(const QString &remark);
    // What the dialogs' openers clear once a dialog has closed, by whatever control.
    Q_INVOKABLE void clearTakeOutInput();
    Q_INVOKABLE void clearExpiredCleanInput();
    Q_INVOKABLE double getTakeOutGoodsViewHeight() const;
    Q_INVOKABLE double getExpiredCleanViewHeight() const;

    // ---- texts ----
    static QString getStatusDesc(const std::optional<QString> &status);
    static std::optional<QColor> getStatusDescColor(const std::optional<QString> &status);
    static QString getIconImage(const std::optional<QString> &status);
    QString getStatusIconImage() const;
    static QString getOperateTypeDesc(const std::optional<QString> &optType);
    static QString getOperateGoodsListDesc(const std::optional<QList<AccessManagerSingleOperateRecord::SkuList>> &lines);
    Q_INVOKABLE QString getAccessSaveTime() const;
    static QString getHintText(const std::optional<QString> &queryType);
    Q_INVOKABLE QString hintText() const { return getHintText(_queryType); }

    // ---- rows for the views ----
    Q_INVOKABLE QVariantList orderRows() const;
    Q_INVOKABLE QVariantMap selectedOrderView() const;
    Q_INVOKABLE QVariantList skuRows() const;
    Q_INVOKABLE QVariantList takeOutRows() const;
    Q_INVOKABLE QVariantList expiredCleanRows() const;
    Q_INVOKABLE QVariantList recordRows() const;
    Q_INVOKABLE QVariantList recordDetailRows() const;
    Q_INVOKABLE void showRecordDetail(int recordIndex);
    Q_INVOKABLE QString takeOutStaffName() const;
    Q_INVOKABLE bool takeOutAllSelected() const { return _isTakeOutAllSelected; }
    Q_INVOKABLE bool expiredCleanAllSelected() const { return _isExpiredCleanAllSelected; }
    Q_INVOKABLE QString takeOutRemarkText() const { return _takeOutRemark; }
    Q_INVOKABLE QString expiredCleanRemarkText() const { return _expiredCleanRemark; }
    // The store statuses the views compare with.
    Q_PROPERTY(QString statusInStorage READ statusInStorage CONSTANT)
    Q_PROPERTY(QString statusExpired READ statusExpired CONSTANT)
    static QString statusInStorage() { return AccessStoreStatus::inStorage; }
    static QString statusExpired() { return AccessStoreStatus::expired; }
    Q_INVOKABLE QString selectedStatus() const { return _selectStoreOrder ? _selectStoreOrder->status.value_or(QString()) : QString(); }

    // The decimal value of a quantity text: 0 when it is missing, empty or not a number.
    static double quantity(const std::optional<QString> &text);

Q_SIGNALS:
    void updated(const QString &id = QString());
    void searchTextChanged();
    void takeOutSucceeded();
    void cleanupSucceeded();

private:
    void _resetRange();
    void _emptyLists();
    void _update(std::initializer_list<const char *> ids);
    void _reload(bool showLoading);
    QString _selectedOrderId() const;
    AccessManagerSingleStoreSku *_takeOutLine(int index);
    const AccessManagerSingleStoreSku *_takeOutLine(int index) const;
    QList<int> _offeredLines() const;
    void _setAllTicks(bool value);
    bool _allOfferedTicked() const;

    int _initialIndex = 0;
    bool _reloadQueued = false;
    bool _reloadShowsLoading = false;
    QStringList _searchTypeTitles;
    QStringList _statusTitles;
    QStringList _dateKindTitles;
    QStringList _locationTitles;
    SelectedMenuController *_statusController = nullptr;
    SelectedMenuController *_dateStatusController = nullptr;
    SelectedMenuController *_orderStatusMenuController = nullptr;
    SelectedMenuController *_locationMenuController = nullptr;
    JRefresherControlHelp *_orderRefreshHelp = nullptr;
    JRefresherControlHelp *_skuRefreshHelp = nullptr;
    JRefresherControlHelp *_recordRefreshHelp = nullptr;
    AppTimer *_searchWorker = nullptr;
    QString _searchText;
    QString _startTimeStr;
    QString _endTimeStr;
    AccessManagerDateSelectType _dateSelectType = AccessManagerDateSelectType::sixMon;
    bool _isExpiredCleanAllSelected = false;
    QString _expiredCleanRemark;
    bool _isTakeOutAllSelected = false;
    QString _takeOutRemark;
    std::optional<StaffInfo> _takeOutStaff;
    std::optional<QString> _queryType;
    std::optional<QString> _statusType;
    QString _timeType;
    std::optional<QueryStoreEntity> _storeEntity;
    std::optional<QString> _storeId;
    int _orderTotal = 0;
    int _recordTotal = 0;
    QList<AccessManagerSingleStoreOrder> _storeOrderList;
    std::optional<AccessManagerSingleStoreOrder> _selectStoreOrder = AccessManagerSingleStoreOrder{};
    QList<AccessManagerSingleStoreSku> _orderSkuList;
    QList<AccessManagerSingleOperateRecord> _operateRecordList;
    QList<AccessManagerSingleOperateRecord::SkuList> _recordGoodsDetailList;
    int _selectIndex = 0;
    bool _isPrintStoreTicket = false;
    bool _isPrintTagStoreTicket = false;
    std::optional<int> _renewalDays;
    bool _isPrintTakeoutTicket = true;
    bool _actionRunning = false;
    bool _closed = false;
};
