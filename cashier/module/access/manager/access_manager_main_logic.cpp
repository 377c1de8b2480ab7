/*
 * Drives the goods-storage page: it loads stored orders under the chosen filters, keeps one
 * selected with its goods lines and operation records, and runs renewal, take-out and clean-up on
 * it. Reloads asked for through _reload() are merged into one order load per event-loop turn, and
 * a refreshed load with rows then starts the line and record loads. Those replies are dropped when
 * another order has been selected meanwhile. A successful action reloads instead of editing the
 * lists, _actionRunning admits one action at a time, and updated() names the parts of the view to
 * read again.
 */
#include "module/access/manager/access_manager_main_logic.h"

#include "intl/messages.h"
#include "module/access/access_dialogs.h"
#include "module/access/manager/access_manager_dialog_utils.h"
#include "module/access/location/select_staff_location_logic.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/local/local_repository.h"
#include "net/repository/storage_api.h"
#include "pub/entity/codes/access_manager_filters.h"
#include "pub/entity/codes/access_store_codes.h"
#include "pub/image/image_utils.h"
#include "pub/manager/user_info_manager.h"
#include "pub/res/theme.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "pub/widget/refresher/j_refresher_control_help.h"
#include "pub/widget/refresher/page_total.h"
#include "pub/widget/selected_menu_controller.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using Json = nlohmann::ordered_json;

QString msg(const char *key) { return Messages::text(key); }

// Empty text, not an error, when there is no login reply or it carries no shop id.
QString shopIdText()
{
    const auto &login = UserInfoManager::instance().loginResponse();
    return login ? login->shopId.value_or(QString()) : QString();
}

QString merchIdText()
{
    const auto &login = UserInfoManager::instance().loginResponse();
    return login ? login->merchId.value_or(QString()) : QString();
}

QString orDash(const std::optional<QString> &value)
{
    return value && !value->isEmpty() ? *value : QStringLiteral("-");
}

// A range text shown as "yyyy/MM/dd HH:mm".
QString shortRange(const QString &text) { return text.left(16).replace(u'-', u'/'); }

// These ids are the contract with whoever listens to updated(): a listener that compares against
// one of them has to use the same text.
constexpr const char *kListStoreOrder = "listStoreOrder";
constexpr const char *kMainRightTop = "mainRightTop";
constexpr const char *kListStoreSku = "listStoreSku";
constexpr const char *kListOperateRecord = "listOperateRecord";
constexpr const char *kRecordGoodsDetail = "listOperateRecordGoodsDetail";
constexpr const char *kMainTop = "AccessManagerMainTop";
constexpr const char *kTakeOutRefresh = "takeOutGoodsRefresh";
constexpr const char *kExpiredCleanRefresh = "expiredCleanRefresh";

// A record's goods lines are described up to this many; the rest sit behind the see-all link.
constexpr int kDescribedGoodsLines = 10;

} // namespace

AccessManagerMainLogic::AccessManagerMainLogic(QObject *parent)
    : QObject(parent)
{
    _searchTypeTitles = {msg("all"), msg("access_personName"), msg("access_phoneNumber"), msg("access_orderNumber")};
    _statusTitles = {msg("access_allStatus"), msg("access_inStorage"), msg("access_expired"), msg("access_done")};
    _dateKindTitles = {msg("access_saveTime"), msg("access_expiredTime")};
    _locationTitles = {msg("access_allStorageLocations")};
    _timeType = QString(AccessTimeType::storage);
    _orderRefreshHelp = new JRefresherControlHelp(this);
    _skuRefreshHelp = new JRefresherControlHelp(this);
    // The goods lines are meant to come as a single page, because fetchListStoreSku replaces the
    // list instead of appending to it.
    _skuRefreshHelp->setPageSize(10000);
    _recordRefreshHelp = new JRefresherControlHelp(this);
    _searchWorker = new AppTimer(this);
    _searchWorker->setSingleShot(true);
    _searchWorker->setInterval(searchQuietMs);
    connect(_searchWorker, &AppTimer::timeout, this, [this] { _reload(true); });
    _resetRange();
}

AccessManagerMainLogic::~AccessManagerMainLogic() { onClose(); }

void AccessManagerMainLogic::onClose()
{
    // The destructor calls this again after an earlier close; the flag keeps the second pass away
    // from the helpers and the timer.
    if (_closed)
        return;
    _closed = true;
    // In this order: the search text, the paging helpers let go of the lists bound to them, and the
    // quiet timer of the search, so that no reload starts for a page that is going.
    _searchText.clear();
    for (JRefresherControlHelp *paging : {_orderRefreshHelp, _skuRefreshHelp, _recordRefreshHelp})
        paging->disconnect();
    delete _searchWorker;
    // setSearchText tests this pointer, so an edit after closing stores its text but starts no
    // timer.
    _searchWorker = nullptr;
}

void AccessManagerMainLogic::registerType()
{
    ControllerRegistry::registerOnce<AccessManagerMainLogic, ControllerRegistry::Start::withOnInit>();
}

AccessManagerMainLogic *AccessManagerMainLogic::to() { return findPageController<AccessManagerMainLogic>(); }

void AccessManagerMainLogic::onInit()
{
    _initialIndex = 0;
    _searchText.clear();
    // Made here and not in the constructor, so resetCondition, which may run earlier, tests each
    // menu for null. As children of this object they are deleted with it.
    _statusController = new SelectedMenuController(this);
    _dateStatusController = new SelectedMenuController(this);
    _orderStatusMenuController = new SelectedMenuController(this);
    _locationMenuController = new SelectedMenuController(this);
    _resetRange();
    _emptyLists();
    // Started and not awaited: until the reply comes the location menu holds only its
    // all-locations entry.
    fetchLocationList();
}

void AccessManagerMainLogic::_resetRange()
{
    // Covers whole days, from 00:00:00 six months back to 23:59:59 today. The date dialog finds
    // the highlighted preset by comparing these texts exactly, so both places must build them in
    // the same form.
    _dateSelectType = AccessManagerDateSelectType::sixMon;
    _startTimeStr = CommonUtils::getBeforeMonthTime(int(AccessManagerDateSelectType::sixMon))
        + QStringLiteral(" 00:00:00");
    _endTimeStr = CommonUtils::getDayStrByStep(0) + QStringLiteral(" 23:59:59");
}

void AccessManagerMainLogic::_emptyLists()
{
    // Orders, lines, records and detail lines go together, since the last three belong to an order
    // of the first. The selection and the totals are left to the caller.
    _storeOrderList.clear();
    _orderSkuList.clear();
    _operateRecordList.clear();
    _recordGoodsDetailList.clear();
}

void AccessManagerMainLogic::_update(std::initializer_list<const char *> ids)
{
    for (const char *id : ids)
        Q_EMIT updated(QString::fromLatin1(id));
}

void AccessManagerMainLogic::_reload(bool showLoading)
{
    // Several causes ask in the same turn of the event loop (a deposit's switch to this tab, the tab
    // settling, its list's first showing): they make one load of the three lists, with the loading
    // indicator when any of them wanted it.
    _reloadShowsLoading = _reloadShowsLoading || showLoading;
    if (_reloadQueued)
        return;
    _reloadQueued = true;
    // Queued, so the load starts after the current handler has returned and reads the filters as
    // that handler left them. With this object as the context, Qt drops the call if the object is
    // destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Lowered before the load starts, so a change made while it runs queues another load
            // instead of being swallowed.
            _reloadQueued = false;
            const bool shows = std::exchange(_reloadShowsLoading, false);
            if (!_closed)
                fetchListStoreOrder(true, shows);
        },
        Qt::QueuedConnection);
}

void AccessManagerMainLogic::setSearchText(const QString &text)
{
    // Unchanged text neither signals nor restarts the quiet timer.
    if (text == _searchText)
        return;
    _searchText = text;
    Q_EMIT searchTextChanged();
    // Every edit starts the quiet second over; only the last one reloads.
    if (_searchWorker)
        _searchWorker->start();
}

void AccessManagerMainLogic::setPrintFlags(bool storeTicket, bool tagStoreTicket, bool takeoutTicket)
{
    _isPrintStoreTicket = storeTicket;
    _isPrintTagStoreTicket = tagStoreTicket;
    _isPrintTakeoutTicket = takeoutTicket;
}

QString AccessManagerMainLogic::_selectedOrderId() const
{
    return _selectStoreOrder ? _selectStoreOrder->storeOrderId.value_or(QString()) : QString();
}

// ---- loads -------------------------------------------------------------------------------------

QCoro::Task<> AccessManagerMainLogic::fetchLocationList()
{
    QPointer<AccessManagerMainLogic> self(this);
    std::optional<QueryStoreEntity> reply = co_await StorageApi::instance().queryStoreList();
    if (!self)
        co_return;
    setLocationList(std::move(reply));
}

// Takes the list from this page's own load and from the location controller after its reloads. An
// absent list leaves just the all-locations title, and the location filter already chosen is not
// touched.
void AccessManagerMainLogic::setLocationList(std::optional<QueryStoreEntity> entity)
{
    _storeEntity = std::move(entity);
    // The all entry takes index 0, so row n of the reply sits at index n + 1, and
    // changeLocationType subtracts that one again. A location without a name still adds an empty
    // title, or the entries after it would shift.
    _locationTitles = {msg("access_allStorageLocations")};
    if (_storeEntity && _storeEntity->rows)
        for (const StoreInfo &row : *_storeEntity->rows)
            _locationTitles << row.storeName.value_or(QString());
    _update({kMainTop});
}

bool AccessManagerMainLogic::dataValidity() const
{
    // A gap of zero is valid, so start and end may be the same moment.
    return CommonUtils::twoDateStrGap(_endTimeStr, _startTimeStr) >= 0;
}

// With refresh the reply replaces the orders and resets the selection; without it the next page is
// appended and the selection stays. The range is checked first, so an invalid one shows a toast
// and sends nothing.
QCoro::Task<> AccessManagerMainLogic::fetchListStoreOrder(bool refresh, bool showLoading)
{
    if (!dataValidity()) {
        AppToast::showToastCenter(msg("endTimeCannotBeEarlierThanBeginTime"));
        co_return;
    }
    QPointer<AccessManagerMainLogic> self(this);
    JRefresherControlHelp *paging = _orderRefreshHelp;
    // Awaited before offset() is read for the request below, so the order of the two matters.
    co_await paging->requestData(refresh);
    if (!self)
        co_return;
    const auto reply = co_await StorageApi::instance().listStoreOrder(
        shopIdText(), merchIdText(), _storeId, _queryType, _searchText, _timeType, _startTimeStr, _endTimeStr,
        _statusType, paging->offset(), pageSize, showLoading);
    if (!self)
        co_return;
    // A failed load leaves orders, selection and totals as they were; only the paging helper is
    // told.
    if (!reply || !reply->rows) {
        paging->requestDataFail();
    } else {
        // Cleared only now that a reply is here, so the old orders stay available while the load
        // runs and also after it fails.
        if (refresh) {
            _emptyLists();
            _selectStoreOrder.reset();
            _selectIndex = 0;
            _orderTotal = PageTotal::of(reply->total);
        }
        const int total = PageTotal::of(reply->total);
        // An empty first page leaves no order selected and starts no line or record load, so the
        // lists just cleared stay empty.
        if (!reply->rows->isEmpty()) {
            _storeOrderList.append(*reply->rows);
            // After a refresh the index is 0 and the first order is taken; after an appended page
            // the current index stays. The upper limit cannot be negative because rows have just
            // been added.
            _selectIndex = std::clamp(_selectIndex, 0, int(_storeOrderList.size()) - 1);
            _selectStoreOrder = _storeOrderList[_selectIndex];
            if (refresh) {
                // Both are started and not awaited; each announces its own part when its reply is
                // stored. They must follow the assignment of _selectStoreOrder, from which they
                // read the order id.
                fetchListStoreSku(true);
                fetchListOperateRecord(true);
            }
        }
        paging->requestDataSuccess(refresh, total);
    }
    _update({kListStoreOrder, kMainRightTop, kListStoreSku, kListOperateRecord, kRecordGoodsDetail, kMainTop});
}

QCoro::Task<> AccessManagerMainLogic::fetchListStoreSku(bool refresh)
{
    QPointer<AccessManagerMainLogic> self(this);
    JRefresherControlHelp *paging = _skuRefreshHelp;
    co_await paging->requestData(refresh);
    if (!self)
        co_return;
    // Read after the paging wait, so it is the order selected when the request leaves. It is kept
    // to be compared with the selection once the reply is here.
    const QString orderId = _selectedOrderId();
    const auto reply = co_await StorageApi::instance().accessListStoreSku(shopIdText(), merchIdText(), orderId,
                                                                          paging->offset());
    if (!self)
        co_return;
    if (orderId != _selectedOrderId()) {
        // Another order was selected meanwhile: these lines are not its lines.
        paging->abandonLoad();
        co_return;
    }
    if (!reply || !reply->rows) {
        paging->requestDataFail();
    } else {
        // Each load replaces the lines; there is no further page of them.
        replaceOrderSkuList(*reply->rows);
        paging->requestDataSuccess(refresh, PageTotal::of(reply->total));
    }
    _update({kListStoreSku});
}

QCoro::Task<> AccessManagerMainLogic::fetchListOperateRecord(bool refresh)
{
    QPointer<AccessManagerMainLogic> self(this);
    JRefresherControlHelp *paging = _recordRefreshHelp;
    co_await paging->requestData(refresh);
    if (!self)
        co_return;
    const QString orderId = _selectedOrderId();
    const auto reply = co_await StorageApi::instance().accessListOperateRecord(
        shopIdText(), merchIdText(), orderId, paging->offset(), pageSize);
    if (!self)
        co_return;
    // The same check as for the goods lines: if A was requested and B is selected by now, A's
    // records must not be listed under B.
    if (orderId != _selectedOrderId()) {
        paging->abandonLoad();
        co_return;
    }
    if (!reply || !reply->rows) {
        paging->requestDataFail();
    } else {
        // Records come in pages, unlike the goods lines: only a refresh clears them, and later
        // pages are appended. The total taken here is what loadMoreRecords compares with to see
        // whether anything is left.
        if (refresh) {
            _operateRecordList.clear();
            _recordTotal = PageTotal::of(reply->total);
        }
        _operateRecordList.append(*reply->rows);
        paging->requestDataSuccess(refresh, PageTotal::of(reply->total));
    }
    _update({kListOperateRecord, kRecordGoodsDetail});
}

// Each line's take-out count starts at everything that is left: a line with 3 left offers 3, and
// ticking it without touching the count takes out all 3.
void AccessManagerMainLogic::replaceOrderSkuList(QList<AccessManagerSingleStoreSku> rows)
{
    _orderSkuList = std::move(rows);
    for (AccessManagerSingleStoreSku &line : _orderSkuList)
        line.canTakeOutNum = line.surplusNum;
}

void AccessManagerMainLogic::updateStarAndEndTime(const QString &start, const QString &end)
{
    // The bounds are stored unchecked; fetchListStoreOrder tests them when the queued load runs.
    _startTimeStr = start;
    _endTimeStr = end;
    _reload(true);
}

// ---- filters and tab ---------------------------------------------------------------------------

void AccessManagerMainLogic::selectOrder(int index)
{
    if (index < 0 || index >= _storeOrderList.size())
        return;
    // Orders are compared by id and not by index, so choosing the same order again keeps its lines
    // and records in place while they are fetched anew.
    const QString previousOrderId = _selectedOrderId();
    _selectIndex = index;
    _selectStoreOrder = _storeOrderList[index];
    if (_selectedOrderId() != previousOrderId) {
        // The lines and records held so far are the previous order's: until the new order's
        // replies come they must be neither shown under it nor offered for its take-out or
        // clean-up, which would send that order's id with another order's lines.
        _orderSkuList.clear();
        _operateRecordList.clear();
        _recordGoodsDetailList.clear();
        _recordTotal = 0;
        _update({kListStoreSku, kListOperateRecord, kRecordGoodsDetail});
    }
    _update({kListStoreOrder, kMainRightTop});
    fetchListStoreSku(true);
    fetchListOperateRecord(true);
}

void AccessManagerMainLogic::changeQueryType(int index)
{
    if (index < 0 || std::size_t(index) >= AccessManagerFilters::queryTypeMenu.size())
        return;
    // Only stores what kind of search is wanted. No reload is started here, so the code takes
    // effect with the next load.
    _queryType = AccessManagerFilters::menuCode(AccessManagerFilters::queryTypeMenu, index);
    _update({kMainTop});
}

void AccessManagerMainLogic::changeQueryStatusType(int index)
{
    if (index < 0 || std::size_t(index) >= AccessManagerFilters::statusMenu.size())
        return;
    _statusType = AccessManagerFilters::menuCode(AccessManagerFilters::statusMenu, index);
    _reload(true);
}

void AccessManagerMainLogic::changeDateTimeType(int index)
{
    const auto &menu = AccessManagerFilters::timeTypeMenu;
    // Clamped rather than refused, so a time type is set for any index: -1 gives the first entry,
    // and 9 in a menu of two gives the second. The sign is tested before the cast, since a
    // negative number would become a huge size_t.
    const std::size_t at = index > 0 ? std::min(std::size_t(index), menu.size() - 1) : 0;
    _timeType = QString(AccessManagerFilters::code(menu[at]));
    _reload(true);
}

void AccessManagerMainLogic::changeLocationType(int index)
{
    // Reset first, so that index 0 and an index without a row both mean all locations. Index 1
    // stands for row 0 of the list.
    _storeId.reset();
    if (index > 0 && _storeEntity && _storeEntity->rows && index - 1 < _storeEntity->rows->size())
        _storeId = (*_storeEntity->rows)[index - 1].storeId;
    _reload(true);
}

void AccessManagerMainLogic::resetCondition()
{
    _storeId.reset();
    _queryType.reset();
    _statusType.reset();
    // Goes through the setter so that listeners of searchTextChanged see the text emptied.
    setSearchText(QString());
    _timeType = QString(AccessTimeType::storage);
    _resetRange();
    for (SelectedMenuController *menu :
         {_statusController, _dateStatusController, _orderStatusMenuController, _locationMenuController})
        if (menu)
            menu->reset();
    // Emptied at once and not when the reply comes, unlike an ordinary refresh: no order of the
    // old filters remains while the new load runs.
    _emptyLists();
    _selectIndex = 0;
    _isPrintStoreTicket = false;
    _isPrintTagStoreTicket = false;
    _isPrintTakeoutTicket = false;
    _renewalDays.reset();
    _selectStoreOrder.reset();
    _reload(true);
}

void AccessManagerMainLogic::changeInitialIndex(int index, bool refresh)
{
    _initialIndex = index;
    // Only the management tab, index 1, loads anything. In the other cases just the index is
    // stored and no signal is sent, so the caller has to emit updated() itself.
    if (index == 1 && refresh) {
        Q_EMIT updated();
        _selectIndex = 0;
        _reload(false);
    }
}

void AccessManagerMainLogic::query() { _reload(true); }

void AccessManagerMainLogic::refreshOrders() { _reload(false); }

void AccessManagerMainLogic::loadMoreOrders(bool showLoading)
{
    // With 45 of 45 orders held the helper is told the load is over and nothing is requested; with
    // 30 of 45 the next page is fetched. The total dates from the last refresh.
    if (_orderTotal == _storeOrderList.size()) {
        _orderRefreshHelp->finishLoadData();
        return;
    }
    fetchListStoreOrder(false, showLoading);
}

void AccessManagerMainLogic::loadMoreRecords()
{
    // The same end test for the records of the selected order.
    if (_recordTotal == _operateRecordList.size()) {
        _recordRefreshHelp->finishLoadData();
        return;
    }
    fetchListOperateRecord(false);
}

// ---- guarded openers -----------------------------------------------------------------------------

namespace {

// The location and staff controller the storage page's route put; nullptr away from the page (the
// dialog then makes its own).
SelectStaffLocationLogic *pageLocationLogic()
{
    return qobject_cast<SelectStaffLocationLogic *>(
        ControllerRegistry::instance().find(QString::fromLatin1(SelectStaffLocationLogic::typeName)));
}

// Asks for one staff right and gives back the answer. The question can stay open while the page
// goes away, so callers that use the page afterwards test their QPointer as well as the result.
QCoro::Task<bool> permitted(StaffPermissionType type, const char *titleKey)
{
    const QString title = msg(titleKey);
    const bool allowed = co_await StaffPermissionHelper::staffPermissionQuery(title, type);
    co_return allowed;
}

// Shows the tips dialog of an action that has nothing to act on.
void showNothingToDo(const char *messageKey)
{
    DialogUtils::showTipsDialog(nullptr, {}, msg(messageKey), msg("determine"), msg("reminder"));
}

} // namespace

void AccessManagerMainLogic::openManagementTab()
{
    // The guard is a parameter and not a capture: parameters are kept in the coroutine frame,
    // while the closure is gone as soon as this statement ends. The other coroutine lambdas here
    // follow the same rule.
    [](QPointer<AccessManagerMainLogic> self) -> QCoro::Task<> {
        const bool allowed = co_await permitted(StaffPermissionType::goodsStoreQuery,
                                                "account_authorization_goodsStoreQuery");
        if (!allowed || !self)
            co_return;
        self->changeInitialIndex(1);
        Q_EMIT self->updated();
    }(this);
}

void AccessManagerMainLogic::openNewDepositTab()
{
    // Needs no staff right and starts no load, in contrast to the management tab.
    _initialIndex = 0;
    Q_EMIT updated();
}

void AccessManagerMainLogic::openLocationManager()
{
    // Takes no guard because nothing of this object is used after the question; the location
    // controller is looked up only once the right is granted.
    []() -> QCoro::Task<> {
        const bool allowed = co_await permitted(StaffPermissionType::goodsStoreSettingLocal,
                                                "account_authorization_goodsStoreSettingLocal");
        if (allowed) {
            AccessDialogs::StaffLocationInputs inputs;
            inputs.logic = pageLocationLogic();
            DialogUtils::present(AccessDialogs::locationManager, inputs);
        }
    }();
}

void AccessManagerMainLogic::openSettings()
{
    []() -> QCoro::Task<> {
        const bool allowed = co_await permitted(StaffPermissionType::goodsStoreSettingOpt,
                                                "account_authorization_goodsStoreSettingOpt");
        if (allowed)
            DialogUtils::present(AccessDialogs::accessSet, NoDialogInputs{});
    }();
}

// The dialog's result is not used; a confirmed range comes back through updateStarAndEndTime.
void AccessManagerMainLogic::openDateSelect() { AccessManagerDialogUtils::showOrderListSelectDateDialog(); }

void AccessManagerMainLogic::openTakeOut() { takeOut(); }

void AccessManagerMainLogic::openRenewal() { renewal(); }

void AccessManagerMainLogic::openExpiredClean() { expiredClean(); }

void AccessManagerMainLogic::openRecordDetail(int recordIndex)
{
    // The detail lines are put in place before the dialog opens.
    showRecordDetail(recordIndex);
    AccessManagerDialogUtils::showOperationRecordsGoodsDetails();
}

void AccessManagerMainLogic::openCountKeypad(int index)
{
    const AccessManagerSingleStoreSku *line = _takeOutLine(index);
    if (!line)
        return;
    // The values are copied because the line sits in _orderSkuList, which a reload can replace
    // while the keypad is open. setTakeOutCount then looks the line up again by index and checks
    // the count against what is left at that time.
    AccessDialogs::AccessNumInputs inputs;
    inputs.skuName = line->skuName.value_or(QString());
    inputs.num = line->canTakeOutNum.value_or(QString());
    inputs.maxNum = line->surplusNum.value_or(QStringLiteral("0"));
    [](QPointer<AccessManagerMainLogic> self, int at, AccessDialogs::AccessNumInputs values) -> QCoro::Task<> {
        const std::optional<QString> count = co_await DialogUtils::open(AccessDialogs::accessNum, std::move(values));
        if (count && self)
            self->setTakeOutCount(at, *count);
    }(this, index, std::move(inputs));
}

void AccessManagerMainLogic::openWaiterPicker()
{
    AccessDialogs::SelectStaffLocationInputs inputs;
    inputs.logic = pageLocationLogic();
    inputs.selectType = QString(StaffLocationSelectType::staff);
    // The current waiter is handed over as the map that staffFromVariant reads, so the picker
    // opens with that tick. The confirmed choice returns through changeSelectStaffInfo.
    if (_takeOutStaff) {
        QVariantMap staff;
        if (_takeOutStaff->staffId)
            staff.insert(QStringLiteral("staffId"), *_takeOutStaff->staffId);
        if (_takeOutStaff->staffName)
            staff.insert(QStringLiteral("staffName"), *_takeOutStaff->staffName);
        inputs.staffInfo = staff;
    }
    DialogUtils::present(AccessDialogs::selectStaffLocation, inputs);
}

void AccessManagerMainLogic::confirmTakeOut()
{
    [](QPointer<AccessManagerMainLogic> self) -> QCoro::Task<> {
        const bool done = co_await self->takeOutStoreSku();
        // Sent only after the server has accepted; a refused count, an empty selection or a failed
        // request sends nothing.
        if (done && self)
            Q_EMIT self->takeOutSucceeded();
    }(this);
}

void AccessManagerMainLogic::confirmCleanup()
{
    [](QPointer<AccessManagerMainLogic> self) -> QCoro::Task<> {
        const bool done = co_await self->cleanupStoreSku();
        if (done && self)
            Q_EMIT self->cleanupSucceeded();
    }(this);
}

QCoro::Task<> AccessManagerMainLogic::takeOut()
{
    co_await runLineAction(StaffPermissionType::goodsStoreTakeOut, "account_authorization_goodsStoreTakeOut",
                           "access_noAvailableRetrievalProduct", &AccessManagerDialogUtils::showTakeOutGoods,
                           &AccessManagerMainLogic::clearTakeOutInput);
}

// The take-out and the clean-up: behind their right, only for an order with something left, then
// their dialog, whose inputs go when it closes.
QCoro::Task<> AccessManagerMainLogic::runLineAction(StaffPermissionType right, const char *gateKey, const char *emptyKey,
                                                    QCoro::Task<std::optional<QVariant>> (*dialog)(),
                                                    void (AccessManagerMainLogic::*clear)())
{
    QPointer<AccessManagerMainLogic> self(this);
    const bool allowed = co_await permitted(right, gateKey);
    if (!allowed || !self)
        co_return;
    // Despite its name the test asks for a line with something left, expired or not, so it serves
    // both actions.
    if (!isExistExpiredGoods()) {
        showNothingToDo(emptyKey);
        co_return;
    }
    // The inputs are cleared however the dialog closes, confirmed or cancelled, so the next one
    // starts without ticks or remark.
    co_await dialog();
    if (self)
        (self->*clear)();
}

QCoro::Task<> AccessManagerMainLogic::renewal()
{
    QPointer<AccessManagerMainLogic> self(this);
    const bool allowed = co_await permitted(StaffPermissionType::goodsStoreAllOrderRenew,
                                            "account_authorization_goodsStoreAllOrderRenew");
    if (!allowed || !self)
        co_return;
    AccessDialogs::SelectAccessDayInputs inputs;
    inputs.dayType = QString(SelectAccessDayType::extension);
    if (_renewalDays)
        inputs.dayNum = *_renewalDays;
    // Awaits the chosen number of days; a dialog closed without one ends here and leaves the
    // earlier choice as it was.
    const std::optional<qint64> days = co_await DialogUtils::open(AccessDialogs::selectAccessDay, std::move(inputs));
    if (!days || !self)
        co_return;
    // Stored before the request because fetchFullRenewalStoreOrder reads it from the member. It is
    // also offered as the starting value the next time.
    self->_renewalDays = int(*days);
    co_await self->fetchFullRenewalStoreOrder();
}

QCoro::Task<> AccessManagerMainLogic::expiredClean()
{
    co_await runLineAction(StaffPermissionType::goodsStoreDelete, "account_authorization_goodsStoreDelete",
                           "access_noNumClean", &AccessManagerDialogUtils::showExpiredCleanGoods,
                           &AccessManagerMainLogic::clearExpiredCleanInput);
}

// ---- actions -----------------------------------------------------------------------------------

QCoro::Task<bool> AccessManagerMainLogic::fetchFullRenewalStoreOrder()
{
    if (_actionRunning)
        co_return false;
    QPointer<AccessManagerMainLogic> self(this);
    // An unset choice does not equal permanentDays and counts as 0 days below. A renewal of 30
    // days passes -30 as the step; a permanent one leaves expireTime unset and sets the
    // perValidity flag instead.
    const bool permanent = _renewalDays == permanentDays;
    ServerArea::Text expireTime;
    if (!permanent)
        expireTime = CommonUtils::getDayStrByStep(-_renewalDays.value_or(0));
    const QString storeTicket = QString(_isPrintStoreTicket ? AccessFlag::yes : AccessFlag::no);
    const QString tagTicket = QString(_isPrintTagStoreTicket ? AccessFlag::yes : AccessFlag::no);
    const QString perValidity = QString(permanent ? AccessFlag::yes : AccessFlag::no);
    // Raised just before the await and lowered on success and failure alike; left up, it would
    // make every later renewal, take-out and clean-up return false.
    _actionRunning = true;
    _update({kListStoreSku});
    const auto reply = co_await StorageApi::instance().fullRenewalStoreOrder(
        shopIdText(), merchIdText(), _selectedOrderId(), LocalRepository::instance().getCashierId(), storeTicket,
        tagTicket, perValidity, expireTime);
    if (!self)
        co_return false;
    _actionRunning = false;
    _update({kListStoreSku});
    if (!reply)
        co_return false;
    AppToast::showToastCenter(msg("access_renewalSuccessful"));
    _reload(false);
    co_return true;
}

QCoro::Task<bool> AccessManagerMainLogic::takeOutStoreSku()
{
    if (_actionRunning)
        co_return false;
    std::vector<Json> entries;
    for (int i : _offeredLines()) {
        const AccessManagerSingleStoreSku &line = _orderSkuList[i];
        if (line.isSelect != true)
            continue;
        // One count out of range stops the whole request before anything is sent. With 3 left, 3
        // passes and 3.5 is refused; text that is not a number reads as 0 and is refused too.
        const double count = quantity(line.canTakeOutNum);
        if (count <= 0 || count > quantity(line.surplusNum)) {
            // A count outside what is kept cannot be taken out.
            AppToast::showToastCenter(
                Messages::text(QStringLiteral("tips_max_sale_num"), {line.surplusNum.value_or(QStringLiteral("0"))}));
            co_return false;
        }
        // The count goes out as the text held in the line, not as the double used for the check,
        // so no rounding gets in.
        entries.push_back(Json{{"skuName", line.skuName.value_or(QString()).toStdString()},
                               {"takeOutNum", line.canTakeOutNum.value_or(QString()).toStdString()},
                               {"storeSkuId", line.storeSkuId.value_or(QString()).toStdString()}});
    }
    if (entries.empty()) {
        AppToast::showToastCenter(msg("access_selectAtLeastOne"));
        co_return false;
    }
    QPointer<AccessManagerMainLogic> self(this);
    const QString printTicket = QString(_isPrintTakeoutTicket ? AccessFlag::yes : AccessFlag::no);
    // A waiter is not required: without one an empty id is sent.
    const QString staffId = _takeOutStaff ? _takeOutStaff->staffId.value_or(QString()) : QString();
    _actionRunning = true;
    _update({kTakeOutRefresh});
    const auto reply = co_await StorageApi::instance().takeOutStoreSku(
        shopIdText(), merchIdText(), _selectedOrderId(), LocalRepository::instance().getCashierId(), printTicket,
        staffId, std::move(entries), _takeOutRemark);
    if (!self)
        co_return false;
    _actionRunning = false;
    _update({kTakeOutRefresh});
    // After a failure the remark, waiter and ticks stay, so the same take-out can be confirmed
    // again.
    if (!reply)
        co_return false;
    AppToast::showToastCenter(msg("tips_get_success"));
    _takeOutRemark.clear();
    _takeOutStaff.reset();
    _isTakeOutAllSelected = false;
    _reload(false);
    co_return true;
}

QCoro::Task<bool> AccessManagerMainLogic::cleanupStoreSku()
{
    if (_actionRunning)
        co_return false;
    std::vector<Json> entries;
    for (int i : _offeredLines()) {
        const AccessManagerSingleStoreSku &line = _orderSkuList[i];
        if (line.isSelect != true)
            continue;
        // Clean-up removes all that is left of a line, so it sends surplusNum and needs no count
        // check like the one in the take-out.
        entries.push_back(Json{{"skuName", line.skuName.value_or(QString()).toStdString()},
                               {"cleanupNum", line.surplusNum.value_or(QString()).toStdString()},
                               {"storeSkuId", line.storeSkuId.value_or(QString()).toStdString()}});
    }
    if (entries.empty()) {
        AppToast::showToastCenter(msg("access_selectAtLeastOne"));
        co_return false;
    }
    QPointer<AccessManagerMainLogic> self(this);
    _actionRunning = true;
    _update({kExpiredCleanRefresh});
    const auto reply = co_await StorageApi::instance().cleanupStoreSku(
        shopIdText(), merchIdText(), _selectedOrderId(), std::move(entries), _expiredCleanRemark);
    if (!self)
        co_return false;
    _actionRunning = false;
    _update({kExpiredCleanRefresh});
    if (!reply)
        co_return false;
    AppToast::showToastCenter(msg("access_cleanupSuccessful"));
    _expiredCleanRemark.clear();
    _reload(false);
    co_return true;
}

bool AccessManagerMainLogic::isExistExpiredGoods() const { return !_offeredLines().isEmpty(); }

void AccessManagerMainLogic::changeSelectStaffInfo(std::optional<StaffInfo> staff)
{
    _takeOutStaff = std::move(staff);
    _update({kTakeOutRefresh});
}

// ---- ticks and counts --------------------------------------------------------------------------

double AccessManagerMainLogic::quantity(const std::optional<QString> &text)
{
    if (!text || text->isEmpty())
        return 0;
    bool ok = false;
    const double value = text->toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

QList<int> AccessManagerMainLogic::_offeredLines() const
{
    QList<int> out;
    for (int i = 0; i < _orderSkuList.size(); ++i)
        if (quantity(_orderSkuList[i].surplusNum) > 0)
            out << i;
    return out;
}

QList<AccessManagerSingleStoreSku> AccessManagerMainLogic::takeOutGoodsList() const
{
    QList<AccessManagerSingleStoreSku> out;
    for (int i : _offeredLines())
        out << _orderSkuList[i];
    return out;
}

QList<AccessManagerSingleStoreSku> AccessManagerMainLogic::expiredCleanGoodsList() const { return takeOutGoodsList(); }

// Turns a dialog row into its line, or null when there is no such row. The pointer leads into
// _orderSkuList and must not be kept across an await or a reload.
AccessManagerSingleStoreSku *AccessManagerMainLogic::_takeOutLine(int index)
{
    const QList<int> offered = _offeredLines();
    return index >= 0 && index < offered.size() ? &_orderSkuList[offered[index]] : nullptr;
}

const AccessManagerSingleStoreSku *AccessManagerMainLogic::_takeOutLine(int index) const
{
    const QList<int> offered = _offeredLines();
    return index >= 0 && index < offered.size() ? &_orderSkuList[offered[index]] : nullptr;
}

// The ticks sit in the lines themselves, so take-out and clean-up share them; that is why both
// clearing methods untick everything.
void AccessManagerMainLogic::_setAllTicks(bool value)
{
    for (int i : _offeredLines())
        _orderSkuList[i].isSelect = value;
}

bool AccessManagerMainLogic::_allOfferedTicked() const
{
    const QList<int> offered = _offeredLines();
    // std::all_of is true for an empty range, which would show the select-all box ticked with
    // nothing to tick.
    if (offered.isEmpty())
        return false;
    return std::all_of(offered.begin(), offered.end(), [this](int i) { return _orderSkuList[i].isSelect == true; });
}

void AccessManagerMainLogic::takeOutGoodsCheckBoxRefreshStatus(bool value)
{
    _isTakeOutAllSelected = value;
    _setAllTicks(value);
    _update({kTakeOutRefresh});
}

void AccessManagerMainLogic::takeOutGoodsItemChangeCheckBoxRefreshStatus(bool value, int index)
{
    if (AccessManagerSingleStoreSku *line = _takeOutLine(index))
        line->isSelect = value;
    // Worked out from the lines after each change: unticking one of three clears the select-all
    // box, and ticking the last open one sets it.
    _isTakeOutAllSelected = _allOfferedTicked();
    _update({kTakeOutRefresh});
}

void AccessManagerMainLogic::expiredCleanCheckBoxRefreshStatus(bool value)
{
    _isExpiredCleanAllSelected = value;
    _setAllTicks(value);
    _update({kExpiredCleanRefresh});
}

void AccessManagerMainLogic::expiredCleanItemChangeCheckBoxRefreshStatus(bool value, int index)
{
    if (AccessManagerSingleStoreSku *line = _takeOutLine(index))
        line->isSelect = value;
    _isExpiredCleanAllSelected = _allOfferedTicked();
    _update({kExpiredCleanRefresh});
}

bool AccessManagerMainLogic::takeoutGoodsItemAddBtnEnable(const QString &count, int index) const
{
    const AccessManagerSingleStoreSku *line = _takeOutLine(index);
    if (!line || count.isEmpty())
        return false;
    // With 3 left the button works at 1, 2 and 2.5 but not at 3. A count below 1 does not enable
    // it either.
    const double value = quantity(count);
    return value >= 1 && value < quantity(line->surplusNum);
}

bool AccessManagerMainLogic::takeoutGoodsItemMinimizeBtnEnable(const QString &count) const
{
    return !count.isEmpty() && quantity(count) > 1;
}

void AccessManagerMainLogic::takeoutGoodsItemAdd(const QString &count, int index)
{
    if (!takeoutGoodsItemAddBtnEnable(count, index))
        return;
    AccessManagerSingleStoreSku *line = _takeOutLine(index);
    // A count that is not whole (an opened bottle typed on the keypad) steps to the next whole
    // number, never past what is kept.
    const double value = quantity(count);
    // With 2.5 left, a count of 1 goes to 2 and then to 2.5, where the button goes off.
    const double next = std::min(std::floor(value) + 1, quantity(line->surplusNum));
    // Twelve significant digits without trailing zeros, so three is written "3".
    line->canTakeOutNum = QString::number(next, 'g', 12);
    _update({kTakeOutRefresh});
}

void AccessManagerMainLogic::takeoutGddosItemMinimize(const QString &count, int index)
{
    if (!takeoutGoodsItemMinimizeBtnEnable(count))
        return;
    // The button test above looks only at the count, so the row still has to be checked here.
    AccessManagerSingleStoreSku *line = _takeOutLine(index);
    if (!line)
        return;
    const double value = quantity(count);
    // 3 goes to 2, 2.5 goes to 2 and 1.5 goes to 1; the maximum below keeps the result from
    // falling under 1.
    const double whole = std::floor(value);
    // A fraction lowers to the whole number below it; a whole number by one.
    const double next = std::max(1.0, whole == value ? whole - 1 : whole);
    line->canTakeOutNum = QString::number(next, 'g', 12);
    _update({kTakeOutRefresh});
}

bool AccessManagerMainLogic::setTakeOutCount(int index, const QString &count)
{
    AccessManagerSingleStoreSku *line = _takeOutLine(index);
    const double value = quantity(count);
    // Wider than the buttons: a fraction such as 0.5 is accepted as long as it does not exceed
    // what is left. A refused count leaves the old one in the line.
    if (!line || value <= 0 || value > quantity(line->surplusNum))
        return false;
    line->canTakeOutNum = count;
    _update({kTakeOutRefresh});
    return true;
}

void AccessManagerMainLogic::setTakeOutRemark(const QString &remark)
{
    // A remark that is too long is cut to remarkMaxLength, not refused.
    _takeOutRemark = remark.left(remarkMaxLength);
    _update({kTakeOutRefresh});
}

void AccessManagerMainLogic::setExpiredCleanRemark(const QString &remark)
{
    _expiredCleanRemark = remark.left(remarkMaxLength);
    _update({kExpiredCleanRefresh});
}

void AccessManagerMainLogic::clearTakeOutInput()
{
    // Called by runLineAction after the dialog has closed. It repeats what a successful take-out
    // clears and also covers a cancelled one.
    _isTakeOutAllSelected = false;
    _setAllTicks(false);
    _takeOutStaff.reset();
    _takeOutRemark.clear();
    _update({kTakeOutRefresh});
}

void AccessManagerMainLogic::clearExpiredCleanInput()
{
    _isExpiredCleanAllSelected = false;
    _setAllTicks(false);
    _expiredCleanRemark.clear();
    _update({kExpiredCleanRefresh});
}

// Thirty for each offered line on top of the fixed parts: four lines give 280 + 20 + 120 = 420.
double AccessManagerMainLogic::getTakeOutGoodsViewHeight() const { return 280 + 20 + 30.0 * _offeredLines().size(); }

double AccessManagerMainLogic::getExpiredCleanViewHeight() const { return 260 + 30.0 * _offeredLines().size(); }

// ---- texts -------------------------------------------------------------------------------------

QString AccessManagerMainLogic::getStatusDesc(const std::optional<QString> &status)
{
    if (status == AccessStoreStatus::inStorage)
        return msg("access_inStorage");
    if (status == AccessStoreStatus::done)
        return msg("access_done");
    if (status == AccessStoreStatus::expired)
        return msg("access_expired");
    // An unset or unknown status gives empty text.
    return {};
}

std::optional<QColor> AccessManagerMainLogic::getStatusDescColor(const std::optional<QString> &status)
{
    if (status == AccessStoreStatus::inStorage)
        return Theme::positive();
    if (status == AccessStoreStatus::done)
        return Theme::disabledSlateLight();
    if (status == AccessStoreStatus::expired)
        return Theme::negativeWarm();
    // Without a colour orderRow falls back to transparent.
    return std::nullopt;
}

QString AccessManagerMainLogic::getIconImage(const std::optional<QString> &status)
{
    if (status == AccessStoreStatus::inStorage)
        return QStringLiteral("assets/images/access_manager_instorage_icon.png");
    if (status == AccessStoreStatus::done)
        return QStringLiteral("assets/images/access_manager_done_icon.png");
    if (status == AccessStoreStatus::expired)
        return QStringLiteral("assets/images/access_manager_expired_icon.png");
    return {};
}

QString AccessManagerMainLogic::getStatusIconImage() const
{
    // Gives a bare file name, which selectedOrderView resolves through ImageUtils, while
    // getIconImage gives a whole asset path.
    const std::optional<QString> status = _selectStoreOrder ? _selectStoreOrder->status : std::nullopt;
    if (status == AccessStoreStatus::inStorage)
        return QStringLiteral("access_manager_right_top_instorage_icon.png");
    if (status == AccessStoreStatus::done)
        return QStringLiteral("access_manager_right_top_done_icon.png");
    if (status == AccessStoreStatus::expired)
        return QStringLiteral("access_manager_right_top_expired_icon.png");
    return {};
}

QString AccessManagerMainLogic::getOperateTypeDesc(const std::optional<QString> &optType)
{
    struct Row {
        QLatin1StringView code;
        const char *key;
    };
    static constexpr Row rows[] = {
        {AccessOperateType::save, "access_save"},           {AccessOperateType::takeOut, "access_takeOut"},
        {AccessOperateType::expire, "access_expire"},       {AccessOperateType::allRenewal, "access_allRenewal"},
        {AccessOperateType::expiredClean, "access_expiredClean"}, {AccessOperateType::takeOutAll, "access_takeOutAll"},
    };
    // A type that is not in the table, or none at all, gives empty text.
    for (const Row &row : rows)
        if (optType == row.code)
            return msg(row.key);
    return {};
}

QString AccessManagerMainLogic::getOperateGoodsListDesc(
    const std::optional<QList<AccessManagerSingleOperateRecord::SkuList>> &lines)
{
    if (!lines || lines->isEmpty())
        return {};
    QStringList out;
    // Of 12 lines the first 10 are written out. recordRows sets seeAll by the same constant, so a
    // record with exactly 10 lines gets no link.
    for (const auto &line : lines->mid(0, kDescribedGoodsLines))
        out << line.skuName.value_or(QString()) + QStringLiteral(" x ") + line.num.value_or(QString())
                + line.unitName.value_or(QString());
    return out.join(u'\n');
}

QString AccessManagerMainLogic::getAccessSaveTime() const
{
    return shortRange(_startTimeStr) + u'~' + shortRange(_endTimeStr);
}

QString AccessManagerMainLogic::getHintText(const std::optional<QString> &queryType)
{
    if (queryType == AccessQueryType::name)
        return msg("access_name");
    if (queryType == AccessQueryType::phoneNum)
        return msg("access_phone");
    if (queryType == AccessQueryType::orderNum)
        return msg("access_order");
    // Reached when no kind of search is set, as after resetCondition.
    return msg("access_namePhoneOrder");
}

// ---- rows for the views ------------------------------------------------------------------------

namespace {

// Shared by the order list and the selected order, so both show the same texts and colours.
// Missing codes, times and locations become a dash, while a missing customer name stays empty.
QVariantMap orderRow(const AccessManagerSingleStoreOrder &order)
{
    const std::optional<QColor> colour = AccessManagerMainLogic::getStatusDescColor(order.status);
    return {
        {"customerName", order.customerName.value_or(QString())},
        {"phone", u'+' + order.countryDialCode.value_or(QString()) + u'-' + order.customerPhone.value_or(QString())},
        {"storeOrderCode", orDash(order.storeOrderCode)},
        {"createTime", orDash(order.createTime)},
        {"expireTime", orDash(order.expireTime)},
        {"storeName", orDash(order.storeName)},
        {"statusText", AccessManagerMainLogic::getStatusDesc(order.status)},
        {"statusColor", colour ? QVariant(*colour) : QVariant(Theme::transparent())},
        {"statusImage", AccessManagerMainLogic::getIconImage(order.status)},
    };
}

} // namespace

QVariantList AccessManagerMainLogic::orderRows() const
{
    QVariantList out;
    for (const AccessManagerSingleStoreOrder &order : _storeOrderList)
        out << orderRow(order);
    return out;
}

QVariantMap AccessManagerMainLogic::selectedOrderView() const
{
    // An empty map stands for no selection.
    if (!_selectStoreOrder)
        return {};
    QVariantMap out = orderRow(*_selectStoreOrder);
    const AccessManagerSingleStoreOrder &order = *_selectStoreOrder;
    out[QStringLiteral("customerLine")] = order.customerName.value_or(QStringLiteral("-")) + QStringLiteral(" +")
        + order.countryDialCode.value_or(QStringLiteral("-")) + u'-' + order.customerPhone.value_or(QStringLiteral("-"));
    const QString stamp = getStatusIconImage();
    // An unknown status has no stamp; the empty name is kept from being turned into a path.
    out[QStringLiteral("stamp")] = stamp.isEmpty() ? QString() : ImageUtils::getIntlImgPath(stamp);
    out[QStringLiteral("status")] = order.status.value_or(QString());
    return out;
}

QVariantList AccessManagerMainLogic::skuRows() const
{
    QVariantList out;
    for (const AccessManagerSingleStoreSku &line : _orderSkuList)
        out << QVariantMap{{"skuName", orDash(line.skuName)},          {"storeNum", orDash(line.storeNum)},
                           {"takeOutNum", orDash(line.takeOutNum)},    {"surplusNum", orDash(line.surplusNum)},
                           {"expiredCleanupNum", orDash(line.expiredCleanupNum)}, {"unitName", orDash(line.unitName)}};
    return out;
}

QVariantList AccessManagerMainLogic::takeOutRows() const
{
    QVariantList out;
    // Rows follow _offeredLines(), so the row number a view sends back finds the same line through
    // _takeOutLine().
    for (int i : _offeredLines()) {
        const AccessManagerSingleStoreSku &line = _orderSkuList[i];
        out << QVariantMap{{"name", line.skuName.value_or(QString()) + u'(' + line.unitName.value_or(QString()) + u')'},
                           {"skuName", line.skuName.value_or(QString())},
                           {"count", line.canTakeOutNum.value_or(QString())},
                           {"surplusNum", line.surplusNum.value_or(QStringLiteral("0"))},
                           {"selected", line.isSelect == true}};
    }
    return out;
}

// Both actions work on the lines with something left, so the rows are the same.
QVariantList AccessManagerMainLogic::expiredCleanRows() const { return takeOutRows(); }

QVariantList AccessManagerMainLogic::recordRows() const
{
    QVariantList out;
    for (const AccessManagerSingleOperateRecord &record : _operateRecordList)
        out << QVariantMap{{"createTime", orDash(record.createTime)},
                           {"optType", getOperateTypeDesc(record.optType)},
                           {"goods", getOperateGoodsListDesc(record.skuList)},
                           {"seeAll", record.skuList && record.skuList->size() > kDescribedGoodsLines},
                           {"createUser", orDash(record.createUser)},
                           {"staffName", orDash(record.staffName)},
                           {"remark", record.remark.value_or(QString())}};
    return out;
}

QVariantList AccessManagerMainLogic::recordDetailRows() const
{
    QVariantList out;
    for (const auto &line : _recordGoodsDetailList)
        out << QVariantMap{{"skuName", orDash(line.skuName)},
                           {"num", line.num.value_or(QStringLiteral("0")) + orDash(line.unitName)}};
    return out;
}

void AccessManagerMainLogic::showRecordDetail(int recordIndex)
{
    if (recordIndex < 0 || recordIndex >= _operateRecordList.size())
        return;
    // A copy of the record's lines, so a later reload of the records alone does not change them. A
    // record without lines empties the list instead of leaving the previous record's goods.
    _recordGoodsDetailList = _operateRecordList[recordIndex].skuList.value_or(
        QList<AccessManagerSingleOperateRecord::SkuList>{});
    _update({kRecordGoodsDetail});
}

QString AccessManagerMainLogic::takeOutStaffName() const
{
    return _takeOutStaff ? _takeOutStaff->staffName.value_or(QString()) : QString();
}

#include "moc_access_manager_main_logic.cpp"
