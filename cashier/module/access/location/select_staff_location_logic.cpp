/*
 * Loads the shop's staff and storage locations, tracks which entry is ticked and which location's
 * goods are shown, and sends location changes to the server. Views call the invokable methods;
 * these start coroutines that await a reply, store it in optional members and emit changed(),
 * after which the row lists are built anew from those members. The requests hold a QPointer to the
 * controller because it can be destroyed while a reply is pending. Adding, renaming and deleting
 * share one running flag and one finishing step. A location load also passes its list to the
 * registered goods-storage manager.
 */
#include "module/access/location/select_staff_location_logic.h"

#include "intl/messages.h"
#include "module/access/access_dialogs.h"
#include "module/access/manager/access_manager_main_logic.h"
#include "net/repository/login_api.h"
#include "net/repository/storage_api.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/dialogs_qml.h"
#include "pub/widget/navigation/controller_registry.h"
#include "utils/app_toast.h"
#include "utils/decimal_utils.h"

#include <QPointer>

namespace {
QString textOf(const std::optional<QString> &value) { return value.value_or(QString()); }

// The cast gives null when the registry yields nothing or an object of another type, so both
// callers test the result before they use it.
AccessManagerMainLogic *registeredManager()
{
    return qobject_cast<AccessManagerMainLogic *>(
        ControllerRegistry::instance().find(QString::fromLatin1(AccessManagerMainLogic::typeName)));
}
} // namespace

SelectStaffLocationLogic::SelectStaffLocationLogic(QObject *parent)
    : QObject(parent)
{
}

void SelectStaffLocationLogic::registerType()
{
    ControllerRegistry::registerOnce<SelectStaffLocationLogic>();
}

SelectStaffLocationLogic *SelectStaffLocationLogic::to()
{
    ControllerRegistry &registry = ControllerRegistry::instance();
    const QString type = QString::fromLatin1(typeName);
    // The put runs only when the type is absent, so later callers share the instance already
    // there, with its ticks and picked location.
    if (!registry.contains(type))
        registry.put(type, QString(), ControllerRegistry::appOwner);
    return qobject_cast<SelectStaffLocationLogic *>(registry.find(type));
}

// ---- requests ----------------------------------------------------------------------------------

QCoro::Task<> SelectStaffLocationLogic::getStaffList()
{
    QPointer<SelectStaffLocationLogic> self(this);
    std::optional<StaffListEntity> reply = co_await LoginApi::instance().getStaffList();
    if (!self)
        co_return;
    // A failed request leaves the previous staff list in place.
    if (reply)
        _staffListEntity = std::move(reply);
    Q_EMIT changed();
}

QCoro::Task<> SelectStaffLocationLogic::getQueryStoreList()
{
    QPointer<SelectStaffLocationLogic> self(this);
    std::optional<QueryStoreEntity> reply = co_await StorageApi::instance().queryStoreList();
    if (!self)
        co_return;
    if (reply) {
        _queryStoreEntity = std::move(reply);
        // Counted from the new list, so this has to follow the move. With index 4 and three rows
        // left the bound below gives 2; an empty list is handled apart because qBound would get an
        // upper limit of -1, under its lower limit of 0.
        const int count = _storeCount();
        // A reload that lost the picked row (a deletion) shows the last row instead.
        _selectIndex = count == 0 ? 0 : qBound(0, _selectIndex, count - 1);
        // The goods follow the list: the row at the bounded index is fetched again. That request
        // is started and not awaited, so this task can complete before the goods arrive.
        if (count > 0) {
            queryStoreData(textOf(_storeAt(_selectIndex)->storeId));
        } else {
            // With no picked id, a detail reply still on its way fails the comparison in
            // queryStoreData, so goods of a removed location cannot reappear beside an empty list.
            _pickedStoreId.reset();
            _queryStoreDetailEntity.reset();
            _remainingTotal = QStringLiteral("0");
        }
    }
    // Runs after a failed load too; the manager then gets the list held from before.
    if (AccessManagerMainLogic *manager = registeredManager())
        manager->setLocationList(_queryStoreEntity);
    Q_EMIT changed();
}

// storeId is taken by value because it is read again after the await, when a reference to the
// caller's string could dangle.
QCoro::Task<> SelectStaffLocationLogic::queryStoreData(QString storeId)
{
    QPointer<SelectStaffLocationLogic> self(this);
    // Set before the await so that the newest request decides. Picking A and then B leaves B here,
    // and A's reply no longer matches when it comes.
    _pickedStoreId = storeId;
    std::optional<QueryStoreDetailEntity> reply = co_await StorageApi::instance().queryStoreDetail(storeId);
    if (!self)
        co_return;
    // A late reply for a location that is no longer picked is dropped; after a failure the pane
    // keeps the goods it shows, with their total.
    if (reply && _pickedStoreId == storeId) {
        // Summed as decimal text into a local, so the goods and their total are replaced together.
        // A row without surplusNum counts as 0, and no rows at all give "0".
        QString total = QStringLiteral("0");
        if (reply->rows)
            for (const QueryStoreDetailEntity::Rows &row : *reply->rows)
                total = addDecimalTexts(total, row.surplusNum.value_or(QStringLiteral("0")), totalPlaces);
        _queryStoreDetailEntity = std::move(reply);
        _remainingTotal = total;
    }
    Q_EMIT changed();
}

QCoro::Task<bool> SelectStaffLocationLogic::addStore(QString storeName)
{
    QPointer<SelectStaffLocationLogic> self(this);
    // Raised and announced before the await: until the reply comes, submitLocation and
    // askDeleteLocation refuse to start. The flag is not tested here, so a direct caller has to
    // test it.
    _storeChangeRunning = true;
    Q_EMIT changed();
    const auto reply = co_await StorageApi::instance().createStore(storeName);
    if (!self)
        co_return false;
    // A reply with a value counts as acceptance; its content is not read.
    const bool accepted = reply.has_value();
    co_return self->_changeStore(accepted);
}

QCoro::Task<bool> SelectStaffLocationLogic::editStore(QString storeId, QString storeName)
{
    QPointer<SelectStaffLocationLogic> self(this);
    _storeChangeRunning = true;
    Q_EMIT changed();
    const auto reply = co_await StorageApi::instance().modifyStore(storeId, storeName);
    if (!self)
        co_return false;
    const bool accepted = reply.has_value();
    co_return self->_changeStore(accepted);
}

// The local list is not edited. The deleted row goes when the reload started by _changeStore
// brings the new list, which also bounds _selectIndex again.
QCoro::Task<bool> SelectStaffLocationLogic::deleteStore(QString storeId)
{
    QPointer<SelectStaffLocationLogic> self(this);
    _storeChangeRunning = true;
    Q_EMIT changed();
    const auto reply = co_await StorageApi::instance().deleteStore(storeId);
    if (!self)
        co_return false;
    const bool accepted = reply.has_value();
    co_return self->_changeStore(accepted);
}

// Common end of add, rename and delete. The flag falls on refusal as well, or one refusal would
// block every later submission. The caller gets its answer before the reloaded list is here.
bool SelectStaffLocationLogic::_changeStore(bool accepted)
{
    _storeChangeRunning = false;
    // Nothing changes here before the server has accepted: a refusal reloads nothing.
    if (accepted)
        getQueryStoreList();
    Q_EMIT changed();
    return accepted;
}

// ---- choices -----------------------------------------------------------------------------------

void SelectStaffLocationLogic::changeSelectIndex(int index)
{
    _selectIndex = index;
    // An index without a row starts no request, so the goods already shown stay.
    if (const StoreInfo *store = _storeAt(index))
        queryStoreData(textOf(store->storeId));
    Q_EMIT changed();
}

void SelectStaffLocationLogic::changeSelectStaffInfo(const StaffInfo &staff)
{
    // Tapping the ticked entry again clears the tick. Entries are matched by staffId and not by
    // row, so a tick survives a reload that reorders the list.
    if (_selectStaffInfo && _selectStaffInfo->staffId == staff.staffId)
        _selectStaffInfo.reset();
    else
        _selectStaffInfo = staff;
    Q_EMIT changed();
}

void SelectStaffLocationLogic::changeSelectStoreInfo(const StoreInfo &store)
{
    if (_selectStoreInfo && _selectStoreInfo->storeId == store.storeId)
        _selectStoreInfo.reset();
    else
        _selectStoreInfo = store;
    Q_EMIT changed();
}

// ---- views -------------------------------------------------------------------------------------

void SelectStaffLocationLogic::openChoice(const QString &selectType, const QVariant &staffInfo,
                                          const QVariant &storeInfo)
{
    // A type other than staff is handled as a location choice. The tick is set before the list is
    // requested, so the caller's entry shows ticked once the rows arrive, and an empty variant
    // clears a tick left by an earlier dialog.
    if (selectType == StaffLocationSelectType::staff) {
        _selectStaffInfo = staffFromVariant(staffInfo);
        getStaffList();
    } else {
        _selectStoreInfo = storeFromVariant(storeInfo);
        getQueryStoreList();
    }
    Q_EMIT changed();
}

void SelectStaffLocationLogic::tapStaff(int row)
{
    if (!_staffListEntity || !_staffListEntity->rows || row < 0 || row >= _staffListEntity->rows->size())
        return;
    changeSelectStaffInfo(_staffListEntity->rows->at(row));
}

void SelectStaffLocationLogic::tapStore(int row)
{
    if (const StoreInfo *store = _storeAt(row))
        changeSelectStoreInfo(*store);
}

void SelectStaffLocationLogic::confirmChoice(QQuickItem *view, const QString &selectType)
{
    // A staff choice goes two ways, to the manager and out as a signal; a location goes out only
    // as a signal. No tick travels as an empty optional, which clears the waiter the manager held.
    if (selectType == StaffLocationSelectType::staff) {
        // The same waiter serves a new deposit and a take-out, whichever screen asked.
        if (AccessManagerMainLogic *manager = registeredManager())
            manager->changeSelectStaffInfo(_selectStaffInfo);
        Q_EMIT staffConfirmed(_selectStaffInfo);
    } else {
        Q_EMIT storeConfirmed(_selectStoreInfo);
    }
    if (view)
        DialogsQml::handleOf(view).close();
}

void SelectStaffLocationLogic::openAddLocation()
{
    AccessDialogs::AddLocationInputs inputs;
    inputs.logic = this;
    DialogUtils::present(AccessDialogs::addLocation, inputs);
}

void SelectStaffLocationLogic::openRenameLocation(int row)
{
    const StoreInfo *store = _storeAt(row);
    if (!store)
        return;
    AccessDialogs::AddLocationInputs inputs;
    inputs.logic = this;
    // The row is copied with its id now, so a reload while the dialog is open does not change
    // which location is renamed.
    inputs.storeInfo = storeToVariant(*store);
    DialogUtils::present(AccessDialogs::addLocation, inputs);
}

void SelectStaffLocationLogic::openLocationDetail()
{
    AccessDialogs::StaffLocationInputs inputs;
    inputs.logic = this;
    DialogUtils::present(AccessDialogs::locationDetail, inputs);
}

void SelectStaffLocationLogic::askDeleteLocation(int row)
{
    const StoreInfo *store = _storeAt(row);
    if (!store || _storeChangeRunning)
        return;
    // The id is copied before the question is shown, because a reload would leave the pointer from
    // _storeAt dangling. The lambda captures nothing: its closure dies with this statement, while
    // its parameters live on in the coroutine frame.
    [](QPointer<SelectStaffLocationLogic> self, QString storeId) -> QCoro::Task<> {
        DialogAction confirm = [](const DialogHandle &handle) { handle.close(true); };
        DialogUtils::AlertOptions options;
        options.negativeDes = Messages::text("cancel");
        options.positiveDes = Messages::text("queRen");
        const QString question = Messages::text("access_whetherDelete");
        const std::optional<QVariant> answer = co_await DialogUtils::showAlertDialog(question, confirm, options);
        // Only a value that reads as true deletes; a dialog closed without one changes nothing.
        if (self && answer && answer->toBool())
            co_await self->deleteStore(storeId);
    }(this, textOf(store->storeId));
}

void SelectStaffLocationLogic::submitLocation(QQuickItem *view, const QVariant &storeInfo, const QString &name)
{
    if (_storeChangeRunning)
        return;
    // Only the exactly empty name is refused: blanks are a name the server may take.
    if (name.isEmpty()) {
        AppToast::showToast(Messages::text("access_inputStorageLocation"));
        return;
    }
    [](QPointer<SelectStaffLocationLogic> self, QPointer<QQuickItem> dialog, std::optional<StoreInfo> store,
       QString text) -> QCoro::Task<> {
        if (!self)
            co_return;
        // A non-empty map from the view means a rename of that location, an empty one means a new
        // location.
        if (store) {
            const QString storeId = textOf(store->storeId);
            co_await self->editStore(storeId, text);
        } else {
            co_await self->addStore(text);
        }
        if (dialog)
            DialogsQml::handleOf(dialog).close();
    }(this, view, storeFromVariant(storeInfo), name);
}

// ---- rows --------------------------------------------------------------------------------------

QVariantList SelectStaffLocationLogic::staffRows() const
{
    // One row per entry in list order, nameless ones included, because tapStaff uses the row
    // number as an index into the same list.
    QVariantList out;
    if (_staffListEntity && _staffListEntity->rows)
        for (const StaffInfo &staff : *_staffListEntity->rows)
            out.append(QVariantMap{{QStringLiteral("name"), textOf(staff.staffName)},
                                   {QStringLiteral("ticked"), _selectStaffInfo && _selectStaffInfo->staffId == staff.staffId}});
    return out;
}

QVariantList SelectStaffLocationLogic::storeRows() const
{
    QVariantList out;
    if (_queryStoreEntity && _queryStoreEntity->rows)
        for (const StoreInfo &store : *_queryStoreEntity->rows)
            out.append(QVariantMap{{QStringLiteral("name"), textOf(store.storeName)},
                                   {QStringLiteral("ticked"), _selectStoreInfo && _selectStoreInfo->storeId == store.storeId}});
    return out;
}

QVariantList SelectStaffLocationLogic::detailRows() const
{
    QVariantList out;
    if (_queryStoreDetailEntity && _queryStoreDetailEntity->rows)
        for (const QueryStoreDetailEntity::Rows &row : *_queryStoreDetailEntity->rows)
            out.append(QVariantMap{
                {QStringLiteral("skuName"), textOf(row.skuName)},
                {QStringLiteral("unit"), Messages::text("access_unit") + QLatin1Char(':') + textOf(row.unitName)},
                {QStringLiteral("remaining"),
                 Messages::text("access_remainingAvailable") + QLatin1Char(':') + textOf(row.surplusNum)}});
    return out;
}

QString SelectStaffLocationLogic::summaryText() const
{
    // Counts goods lines, not units: two lines with 3 and 4 left show a count of 2 beside a total
    // of seven.
    const qsizetype rows =
        _queryStoreDetailEntity && _queryStoreDetailEntity->rows ? _queryStoreDetailEntity->rows->size() : 0;
    return Messages::text("access_product") + QString::number(rows) + Messages::text("access_piece")
        + QLatin1Char(',') + Messages::text("access_remainingTotal") + _remainingTotal;
}

// The one bounds check for location rows. The pointer leads into _queryStoreEntity and lasts only
// until that list is replaced, so it must not be kept across an await.
const StoreInfo *SelectStaffLocationLogic::_storeAt(int row) const
{
    if (!_queryStoreEntity || !_queryStoreEntity->rows || row < 0 || row >= _queryStoreEntity->rows->size())
        return nullptr;
    return &_queryStoreEntity->rows->at(row);
}

int SelectStaffLocationLogic::_storeCount() const
{
    return _queryStoreEntity && _queryStoreEntity->rows ? int(_queryStoreEntity->rows->size()) : 0;
}

// An empty map, which toMap also gives for an invalid variant, means no choice. A missing key
// leaves its field unset rather than empty; the tick comparison tells those two apart.
std::optional<StaffInfo> SelectStaffLocationLogic::staffFromVariant(const QVariant &value)
{
    const QVariantMap map = value.toMap();
    if (map.isEmpty())
        return std::nullopt;
    StaffInfo staff;
    if (map.contains(QStringLiteral("staffId")))
        staff.staffId = map.value(QStringLiteral("staffId")).toString();
    if (map.contains(QStringLiteral("staffName")))
        staff.staffName = map.value(QStringLiteral("staffName")).toString();
    return staff;
}

std::optional<StoreInfo> SelectStaffLocationLogic::storeFromVariant(const QVariant &value)
{
    const QVariantMap map = value.toMap();
    if (map.isEmpty())
        return std::nullopt;
    StoreInfo store;
    if (map.contains(QStringLiteral("storeId")))
        store.storeId = map.value(QStringLiteral("storeId")).toString();
    if (map.contains(QStringLiteral("storeName")))
        store.storeName = map.value(QStringLiteral("storeName")).toString();
    return store;
}

// Unset fields are left out so that storeFromVariant gives them back unset. A location with
// neither field gives an empty map, which reads back as no location.
QVariantMap SelectStaffLocationLogic::storeToVariant(const StoreInfo &store)
{
    QVariantMap map;
    if (store.storeId)
        map.insert(QStringLiteral("storeId"), *store.storeId);
    if (store.storeName)
        map.insert(QStringLiteral("storeName"), *store.storeName);
    return map;
}

#include "moc_select_staff_location_logic.cpp"
