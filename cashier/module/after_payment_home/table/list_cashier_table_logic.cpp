/*
 * Keeps the state of the cashier's table screen and starts the page that fits a tapped table's
 * status. A load fills two parallel lists, areaGroups for the tabs and stateGroups for the
 * per-status lists and counters, and both hold the same shared table objects. Status changes made
 * here go through _upDateTableByTableId, which edits the table, moves it between status lists,
 * recounts and signals the views. In list mode a combined group of all tables sits at index 0,
 * while in floor-plan mode index 0 is the first area. Network calls are coroutines that check
 * whether the controller still lives after they resume.
 */
#include "module/after_payment_home/table/list_cashier_table_logic.h"

#include "pub/constants/flag_codes.h"
#include "pub/constants/reply_codes.h"
#include "pub/entity/codes/table_shape_type.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "module/after_payment_home/table/after_payment_reverse_order_flag_notifier.h"
#include "module/after_payment_home/table/table_open_utils.h"
#include "module/checkout_dialogs/checkout_dialog_entries.h"
#include "net/mqtt/mqtt_entity.h"
#include "net/mqtt/topic_apis.h"
#include "net/repository/shop_config_api.h"
#include "net/repository/table_order_api.h"
#include "net/repository_hooks.h"
#include "pub/entity/order/order_detail_main_entity.h"
#include "pub/entity/table/table_utile.h"
#include "pub/get_logic/service_and_must_list_logic.h"
#include "pub/log/log_work.h"
#include "pub/manager/shop_manager.h"
#include "pub/provider/table_remain_amount_notifier.h"
#include "pub/service/cache_service.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"
#include "pub/entity/table/single_table_info.h"

#include <QPointer>

#include <memory>

namespace {
// An absent value and an empty string give the same text, so the id comparisons below do not tell
// them apart.
QString tableText(const std::optional<QString> &s) { return s.value_or(QString()); }

QVariant tableVariant(const TablePtr &table) { return QVariant::fromValue(table); }

// An absent list gives an invalid QVariant and an empty list gives a valid one without entries, so
// a page that receives it can tell "not known" from "none".
QVariant listVariant(const auto &list)
{
    if (!list)
        return QVariant();
    QVariantList out;
    for (const auto &item : *list)
        out << QVariant::fromValue(item);
    return out;
}
} // namespace

ListCashierTableLogic::ListCashierTableLogic(QObject *parent) : QObject(parent)
{
    // This copy keeps the language of the moment of construction. areaTabs() looks the word up
    // again each time, which is why a language change needs no more than _update().
    allAreaGroup.areaName = Messages::text("all");
    // The "all" tab is named in the interface language when it is drawn.
    connect(&MessagesController::instance(), &MessagesController::languageChanged, this, &ListCashierTableLogic::_update);
    onInit();
    onReady();
}

// Cancelling the subscription stops new events; a coroutine still waiting for an answer notices
// the destruction through its QPointer.
ListCashierTableLogic::~ListCashierTableLogic() { onClose(); }

void ListCashierTableLogic::registerType()
{
    // The static initialiser runs its body once, so repeated calls neither replace the hooks nor
    // add a second connection.
    static const bool done = [] {
        qRegisterMetaType<TablePtr>();
        ControllerRegistry::registerFactory(QString::fromLatin1(typeName), [] { return new ListCashierTableLogic(); });
        // The repository asks the table screen to recompute an order's amount after bill changes.
        RepositoryHooks &hooks = RepositoryHooks::instance();
        // The hooks look the controller up at each call instead of capturing one, because the
        // screen can be created and destroyed many times while the hooks stay in place.
        hooks.tableScreenRegistered = [] { return isRegistered(); };
        hooks.singleTableCalculateSettleAmount = [](const QString &busiOrderId) {
            if (isRegistered())
                to()->singleTableCalculateSettleAmount(busiOrderId);
        };
        // A change of the remaining-amount switch computes the tables' amounts again in dinner mode.
        QObject::connect(&TableRemainAmountNotifier::instance(), &TableRemainAmountNotifier::changed, [] {
            // The connection has no receiver object and lasts as long as the notifier, so the
            // handler has to check for a registered screen itself.
            if (ShopManager::instance()._shopBusinessModeType == ShopBusinessModeType::dinner && isRegistered())
                to()->calculateAllSettleAmounts();
        });
        return true;
    }();
    Q_UNUSED(done)
}

bool ListCashierTableLogic::isRegistered()
{
    return ControllerRegistry::instance().contains(QString::fromLatin1(typeName));
}

ListCashierTableLogic *ListCashierTableLogic::to() { return findPageController<ListCashierTableLogic>(); }

// Returns a reference to the one stored function so that another module can assign it. It is empty
// until then, and callers test it before the call.
std::function<TablePtr()> &ListCashierTableLogic::checkoutTableSource()
{
    static std::function<TablePtr()> source;
    return source;
}

// Asked anew at each call and not remembered. refreshApi builds the groups by the answer of that
// moment and the lookups read them by the present one, so a change of the setting needs a new
// load.
bool ListCashierTableLogic::floorPlan() const { return ShopManager::instance().isEnableAreaCustomView(); }

void ListCashierTableLogic::setTableStateValue(int value)
{
    // The range is checked before the cast, which relies on "all" being the lowest and "cleared"
    // the highest enum value. A value equal to the current one causes no redraw.
    if (value < int(TableState::all) || value > int(TableState::cleared) || value == int(tableState))
        return;
    tableState = TableState(value);
    _update();
}

void ListCashierTableLogic::onInit() { refreshApi(); }

void ListCashierTableLogic::onReady()
{
    // A second call while subscribed would otherwise handle each order message twice.
    if (mqttSubscription.isActive())
        return;
    QPointer<ListCashierTableLogic> self(this);
    mqttSubscription = EventBusUtil::listen<MqttEntity>(
        [self](const MqttEntity &event) {
            // Messages of other topics arrive on the same bus and are dropped here.
            if (!self || event.realTopic != TopicApis::orderTopic())
                return;
            // The pointer is null when the event carries another kind of content. Log upload
            // commands share the order topic but say nothing about tables, so they are skipped.
            if (const auto *order = event.contentAs<MqttOrderContent>(); order && !order->isUploadLogFileCode())
                self->_refreshTableByMQTT(*order);
        },
        this);
}

void ListCashierTableLogic::onClose() { mqttSubscription.cancel(); }

void ListCashierTableLogic::_update()
{
    // Raised before the signal, so a slot that reads the revision during updated() sees the new
    // number.
    ++_revision;
    Q_EMIT updated();
}

// ---- loading --------------------------------------------------------------------------------------

QCoro::Task<bool> ListCashierTableLogic::refreshApi()
{
    // The controller may be destroyed while the request is on its way. The pointer is null then,
    // and no member may be touched after the await.
    QPointer<ListCashierTableLogic> self(this);
    netStateLogic.postRepositoryLoadingState();
    NetResult<ListCashierTableEntity> result = co_await TableOrderApi::instance().queryAllTableNet();
    if (!self)
        co_return false;
    // The old groups stay in place during the request and are dropped once an answer, good or bad,
    // has come.
    areaGroups.clear();
    allAreaGroup.tableCodeList = QList<TableInfo>();
    stateGroups.clear();
    // The move back to the first tab is remembered here and announced further down, when the new
    // groups are complete, so listeners do not read half-built lists.
    const bool indexMoved = _areaIndex != 0;
    _areaIndex = 0;
    // A load fails in two ways: the request gave an error, or it succeeded without a value.
    if (!result || !result->has_value()) {
        allCount = freeCount = orderingCount = toSettleCount = toClearCount = 0;
        netStateLogic.postRepositoryErrorState(ErrorType::serverError);
        _update();
        if (indexMoved)
            Q_EMIT areaIndexChanged();
        co_return false;
    }
    const bool listMode = !floorPlan();
    QList<TableAreaGroup> areas;
    if (result->value().rows) {
        TableStateDate all(Messages::text("all"), std::nullopt);
        for (const TableGroup &area : *result->value().rows) {
            TableAreaGroup group;
            group.area = area;
            // The copied area drops its raw table list, because the tables live on as shared
            // objects in group.tableCodeList and a second copy would go stale.
            group.area.tableCodeList.reset();
            // Reads the source area, since the copy has just lost its list. It keeps "no list
            // sent" apart from "an empty list sent".
            group.hasTableList = area.tableCodeList.has_value();
            TableStateDate state(tableText(area.areaName), area.areaId);
            for (const TableInfo &info : area.tableCodeList.value_or(QList<TableInfo>())) {
                // One object per table goes into the area list and the status lists alike, so a
                // change made through one lookup is seen through the others.
                auto table = std::make_shared<TableInfo>(info);
                // Needed later: _upDateTableByTableId finds the table's group by this name.
                table->areaName = area.areaName.value_or(QString());
                group.tableCodeList << table;
                state.allList << table;
                // A status that has no list of its own yields null, and the table then stays in
                // allList alone.
                if (QList<TablePtr> *list = state.listOf(tableText(table->tableStatus)))
                    *list << table;
            }
            // The combined group collects the same pointers, so areas with 4 and 6 tables give an
            // allList of 10 without new table objects.
            all.allList += state.allList;
            all.freeList += state.freeList;
            all.orderingList += state.orderingList;
            all.toSettleList += state.toSettleList;
            all.toClearList += state.toClearList;
            stateGroups << state;
            areas << group;
        }
        // Placed in front to line up with the combined entry of areaGroups: with three areas both
        // lists have four entries, and one index serves both.
        if (listMode)
            stateGroups.prepend(all);
    }
    if (listMode) {
        TableAreaGroup all;
        all.area = allAreaGroup;
        for (const TableAreaGroup &a : areas)
            all.tableCodeList += a.tableCodeList;
        areaGroups << all;
    }
    // Index 0 is the combined group in list mode and the first area in floor-plan mode, matching
    // the tab that was just reset.
    _updateTableStateInfo(0);
    areaGroups += areas;
    _update();
    if (indexMoved)
        Q_EMIT areaIndexChanged();
    netStateLogic.postRepositoryLoadedState();
    // The amounts follow later on a timer, so the tables can be shown without waiting for them.
    AppClock::singleShot(settleDelayMs, this, [this] { calculateAllSettleAmounts(); });
    co_return true;
}

// Fills the counters for one tab from the sizes of its status lists. An index outside the groups
// leaves the counters as they were.
void ListCashierTableLogic::_updateTableStateInfo(int index)
{
    if (stateGroups.isEmpty() || index < 0 || index >= stateGroups.size())
        return;
    const TableStateDate &g = stateGroups.at(index);
    allCount = int(g.allList.size());
    freeCount = int(g.freeList.size());
    orderingCount = int(g.orderingList.size());
    toSettleCount = int(g.toSettleList.size());
    toClearCount = int(g.toClearList.size());
    settleTableCount = toSettleCount;
    settlePeopleCount = 0;
    settleAmountTotal = 0;
    for (const TablePtr &t : g.toSettleList) {
        // A missing guest count or amount adds nothing: two tables with 2 guests and none, and
        // amounts 30 and 45, give 2 people and a total of 75.
        settlePeopleCount += int(t->peopleNowNum.value_or(0));
        settleAmountTotal += t->settleAmount.value_or(0);
    }
}

// ---- finding tables -------------------------------------------------------------------------------

TablePtr ListCashierTableLogic::findByIdAndArea(const QString &tableId, const std::optional<QString> &areaId) const
{
    // In list mode the area id is ignored and the combined group is searched. In floor-plan mode
    // just the group with an equal area id is searched, where two absent ids also count as equal.
    const TableStateDate *group = nullptr;
    if (!floorPlan()) {
        if (!stateGroups.isEmpty())
            group = &stateGroups.first();
    } else {
        for (const TableStateDate &g : stateGroups)
            if (g.areaId == areaId)
                group = &g; // the last that matches
    }
    if (!group)
        return nullptr;
    for (const TablePtr &t : group->allList)
        if (tableText(t->tableId) == tableId)
            return t;
    return nullptr;
}

QList<TablePtr> ListCashierTableLogic::allTables() const
{
    // The combined group already holds every table; adding the area groups to it would list each
    // table twice.
    if (!floorPlan())
        return stateGroups.isEmpty() ? QList<TablePtr>() : stateGroups.first().allList;
    QList<TablePtr> out;
    for (const TableStateDate &g : stateGroups)
        out += g.allList;
    return out;
}

// Searches across all areas in both modes, for callers that know no area id. The first table with
// the id wins.
TablePtr ListCashierTableLogic::findById(const QString &tableId) const
{
    for (const TablePtr &t : allTables())
        if (tableText(t->tableId) == tableId)
            return t;
    return nullptr;
}

// Searches the tab structure instead of the status groups, so it does not depend on the display
// mode.
TablePtr ListCashierTableLogic::findByAreaGroup(const QString &tableId, const std::optional<QString> &areaId) const
{
    for (const TableAreaGroup &g : areaGroups) {
        if (g.area.areaId != areaId)
            continue;
        for (const TablePtr &t : g.tableCodeList)
            if (tableText(t->tableId) == tableId)
                return t;
        // The first area with the id decides; later areas are not searched when the table is not
        // in it.
        return nullptr;
    }
    return nullptr;
}

std::optional<QString> ListCashierTableLogic::getTableName(const QString &tableId) const
{
    if (const TablePtr t = findById(tableId))
        return t->codeDesc;
    // The caller gets nullopt both for an unknown table and for a table without a name.
    return std::nullopt;
}

QList<TablePtr> ListCashierTableLogic::tablesOfPage(int page) const
{
    if (page < 0 || page >= stateGroups.size())
        return {};
    return stateGroups.at(page).listOf(tableState);
}

QList<TablePtr> ListCashierTableLogic::getTableCodeList() const { return tablesOfPage(_areaIndex); }

// With autoScroll set the view is not told to jump. The index is stored as given, so the caller
// has to keep it in range, as previousArea() and nextArea() do.
void ListCashierTableLogic::setIndex(int index, bool autoScroll)
{
    const bool moved = index != _areaIndex;
    _areaIndex = index;
    if (!autoScroll)
        Q_EMIT jumpToPage(index);
    // The counters are refreshed before any signal that can make a view read them.
    _updateTableStateInfo(index);
    _update();
    if (moved)
        Q_EMIT areaIndexChanged();
}

void ListCashierTableLogic::previousArea()
{
    if (_areaIndex > 0)
        setIndex(_areaIndex - 1);
}

void ListCashierTableLogic::nextArea()
{
    // The size is signed, so without areas the bound is -1 and the index stays at 0.
    if (_areaIndex < areaGroups.size() - 1)
        setIndex(_areaIndex + 1);
}

void ListCashierTableLogic::logImageError(const QString &error)
{
    LogWork::writeLog(QStringLiteral("图片加载失败：") + error, LogErrorType::exceptionError);
}

// ---- the status update ----------------------------------------------------------------------------

void ListCashierTableLogic::_applyStatus(TableInfo &t, const QString &status, qint64 people, qint64 time)
{
    t.updateTime = time;
    // Zero means "leave the guest count alone", which lets callers change the status without
    // knowing the number of guests.
    if (people != 0)
        t.peopleNowNum = people;
    t.tableStatus = status;
}

// The caller's table may be another object than the listed one, so the listed entry is looked up
// by id and receives the status itself. Without an update time the present moment is used.
void ListCashierTableLogic::_upDateTableByTableId(const QString &status, const TablePtr &table, qint64 curPeopleNum,
                                                  std::optional<qint64> updateTime)
{
    if (stateGroups.isEmpty() || !table)
        return;
    const qint64 time = updateTime.value_or(AppClock::currentMSecsSinceEpoch());
    // Must be read before _applyStatus: when the caller passes the listed object, its status is
    // overwritten there, and the removal below would search the wrong list.
    const QString oldStatus = tableText(table->tableStatus);
    const QString tableId = tableText(table->tableId);
    const QString areaName = tableText(table->areaName);
    const TablePtr p = findByIdAndArea(tableId, table->areaId);
    if (p)
        _applyStatus(*p, status, curPeopleNum, time);
    // The combined group is separate from the area's group, so in list mode the table has to move
    // in both.
    if (!floorPlan())
        _updateTableCodeList(oldStatus, tableId, p, stateGroups.first());
    // The area's own group is found by name and the search ends at the first match. In list mode
    // the table found there is usually the object already changed above, and applying the same
    // values again alters nothing.
    for (TableStateDate &g : stateGroups) {
        if (g.groupName != areaName)
            continue;
        if (!g.allList.isEmpty()) {
            TablePtr q;
            for (const TablePtr &t : g.allList)
                if (tableText(t->tableId) == tableId) {
                    q = t;
                    break;
                }
            if (q)
                _applyStatus(*q, status, curPeopleNum, time);
            _updateTableCodeList(oldStatus, tableId, q, g);
        }
        break;
    }
    // Recounts the tab on display, which need not be the area of the changed table.
    _updateTableStateInfo(_areaIndex);
    _update();
}

// Expects the table to carry its new status already, with the previous one in oldStatus. From
// ordering to to-settle, the table leaves orderingList and is appended to toSettleList, while
// allList stays untouched.
void ListCashierTableLogic::_updateTableCodeList(const QString &oldStatus, const QString &tableId,
                                                 const TablePtr &table, TableStateDate &group)
{
    if (QList<TablePtr> *old = group.listOf(oldStatus)) {
        // Removal goes by id and not by pointer, so it also works when the caller holds a
        // different object for the same table.
        old->removeIf([&](const TablePtr &t) { return tableText(t->tableId) == tableId; });
        // A table that leaves "ordering" loses the cart it had not sent.
        if (old == &group.orderingList)
            CacheService::instance().updateTableOrder(tableId);
    }
    if (!table)
        return;
    // The pointer check prevents a double entry when the table already stands in the target list.
    if (QList<TablePtr> *now = group.listOf(tableText(table->tableStatus)); now && !now->contains(table))
        *now << table;
}

// ---- tap actions ----------------------------------------------------------------------------------

void ListCashierTableLogic::tapTable(const QString &tableId)
{
    const TablePtr t = findById(tableId);
    if (!t) {
        // The search overlay and the floor plan may show a table of another area in floor-plan mode.
        return;
    }
    const QString status = tableText(t->tableStatus);
    // A status other than these four starts nothing.
    if (status == TableUtile::stateFree)
        openCashierTable(t);
    else if (status == TableUtile::stateOrdering)
        toOrder(t);
    else if (status == TableUtile::stateToSettle)
        toSettleAccounts(t);
    else if (status == TableUtile::stateToClear)
        toClearTable(t);
}

// The pointer is taken by value because a coroutine keeps its own copy of such a parameter; a
// reference could dangle after the first suspension.
QCoro::Task<> ListCashierTableLogic::openCashierTable(TablePtr table)
{
    if (!table || tableText(table->codeDesc).isEmpty() || tableText(table->tableId).isEmpty()) {
        AppToast::showToastCenter(Messages::text("deskIdIsEmptyToast"));
        co_return;
    }
    QPointer<ListCashierTableLogic> self(this);
    // This runs when the guest dialog is confirmed, possibly after the controller is gone. The
    // captured shared pointer keeps the table alive until then.
    TableOpenUtils::OpenOperation open = [self, table](QString guests, std::optional<StaffInfo> staff, bool deposit) {
        if (self)
            self->_openTable(table, std::move(guests), std::move(staff), deposit);
    };
    co_await TableOpenUtils::isShowSelectPersonCommission(std::move(open), table);
}

QCoro::Task<> ListCashierTableLogic::_openTable(TablePtr table, QString guests, std::optional<StaffInfo> staff,
                                                bool deposit)
{
    // Only a whole guest count from 1 to 999 opens a table; anything else is treated as no entry.
    bool numeric = false;
    const qint64 count = guests.trimmed().toLongLong(&numeric);
    // " 12 " opens with 12 guests, while an empty text, "2.5", "0" and "1000" end here before any
    // request is sent.
    if (guests.trimmed().isEmpty() || !numeric || count < 1 || count > 999)
        co_return;
    QPointer<ListCashierTableLogic> self(this);
    const QString tableId = tableText(table->tableId);
    const std::optional<QString> staffId = staff ? staff->staffId : std::nullopt;
    const std::optional<QString> staffName = staff ? staff->staffName : std::nullopt;
    // Both requests leave before either answer is awaited.
    QCoro::Task<NetResult<ServerArea::Json>> openTask =
        TableOrderApi::instance().openCashierTableV2(tableId, QString::number(count), staffId, staffName);
    QCoro::Task<std::optional<ShopOrderDetail>> detailTask =
        ShopConfigApi::instance().shopDetailByTableIdNet(tableId);
    NetResult<ServerArea::Json> opened = co_await std::move(openTask);
    std::optional<ShopOrderDetail> detail = co_await std::move(detailTask);
    // Nothing between the two awaits touches a member, so one check after the second is enough.
    if (!self)
        co_return;
    const std::optional<ShopOrderDetailInfo> info = detail ? detail->detail : std::nullopt;
    // Only an answer is remembered: after a failed request the ordering page asks again. An answer
    // without a detail is a table without service fees, not a failure.
    if (detail)
        ServiceAndMustListLogic::to()->addServiceFee(tableId, info ? info->serviceFeeVoList : std::nullopt);
    else
        AppToast::showToastCenter(Messages::text("failedToAddTheOpeningPoint"));
    if (opened && opened->has_value()) {
        if (deposit) {
            const ServerArea::Json &answer = opened->value();
            QString orderId;
            // The type is tested first because get<std::string>() throws on a value that is not a
            // string. Without a usable id the deposit page still opens, with an empty order id.
            if (answer.is_object() && answer.contains("busiOrderId") && answer["busiOrderId"].is_string())
                orderId = QString::fromStdString(answer["busiOrderId"].get<std::string>());
            QVariantMap depositArgs;
            depositArgs.insert(QStringLiteral("busiOrderId"), orderId);
            const QString depositRoute = QStringLiteral("/tableOpenReceiveEarnestMoneyMain");
            // Waits until the deposit page is closed, so the ordering page does not open on top of
            // it.
            co_await AppNavigator::instance().pushForResult(depositRoute, depositArgs);
            if (!self)
                co_return;
        }
        // Done before the push, so the ordering page receives a table that already has its new
        // status and guest count.
        _upDateTableByTableId(TableUtile::stateOrdering, table, count);
        curTable = table;
        AppNavigator::instance().push(QStringLiteral("/afterOrderMeal"),
                                      {{QStringLiteral("tableKey"), tableVariant(table)},
                                       {QStringLiteral("mustEatListKey"), listVariant(info ? info->mustEatVoList : std::nullopt)},
                                       {QStringLiteral("serviceFeeVoListKey"),
                                        listVariant(info ? info->serviceFeeVoList : std::nullopt)}});
        co_return;
    }
    // An answer that succeeded without a value holds no error to convert, so a blank entity stands
    // in for it.
    const ErrorEntity error = opened ? ErrorEntity() : ErrorEntity::result2Error(opened);
    // The table's state on the server differs from the one shown here, so this one table is
    // fetched again instead of showing a message.
    if (error.retCode == ReplyCode::tableStateChanged)
        co_await _refreshCurTableInfo(table);
    else if (!opened)
        AppToast::showToastCenter(error.retMsg);
}

// The table is already open, so no request is sent and its status stays. The must-eat list is
// passed as empty, not as unknown.
void ListCashierTableLogic::toOrder(const TablePtr &table)
{
    curTable = table;
    AppNavigator::instance().push(QStringLiteral("/afterOrderMeal"), {{QStringLiteral("tableKey"), tableVariant(table)},
                                                                      {QStringLiteral("mustEatListKey"), QVariantList()}});
}

QCoro::Task<> ListCashierTableLogic::_refreshCurTableInfo(TablePtr table)
{
    QPointer<ListCashierTableLogic> self(this);
    NetResult<SingleTableInfo> answer = co_await TableOrderApi::instance().querySingleTableNet(table->tableId);
    // On failure the table keeps its old values and the caller goes on with them.
    if (!self || !answer || !answer->has_value())
        co_return;
    const SingleTableInfo info = answer->value();
    LogWork::writeLog(QStringLiteral("桌台异常") + QString::fromStdString(info.toJson().dump()), LogErrorType::netError);
    // Both fields take the server's values even when these are absent, so an outdated order id
    // does not survive.
    table->busiOrderId = info.busiOrderId;
    table->peopleNowNum = info.peopleNowNum;
    // Zero keeps the guest count set just above, and passing the table's own time keeps this
    // correction from counting as a new change.
    if (info.tableStatus)
        _upDateTableByTableId(*info.tableStatus, table, 0, table->updateTime);
}

QCoro::Task<> ListCashierTableLogic::toSettleAccounts(TablePtr table)
{
    QPointer<ListCashierTableLogic> self(this);
    // A missing order id or a missing guest count triggers a reload. Afterwards the order id alone
    // is required: without it checkout does not open, while a missing guest count no longer stops
    // it.
    if (tableText(table->busiOrderId).isEmpty() || !table->peopleNowNum) {
        LogWork::writeLog(QStringLiteral("桌台异常busiOrderId:") + tableText(table->busiOrderId)
                              + QStringLiteral("peopleNowNum:")
                              + (table->peopleNowNum ? QString::number(*table->peopleNowNum) : QStringLiteral("null")),
                          LogErrorType::netError);
        co_await _refreshCurTableInfo(table);
        if (!self)
            co_return;
    }
    curTable = table;
    if (tableText(table->busiOrderId).isEmpty()) {
        AppToast::showToastCenter(Messages::text("abnormalOrderDataToast"));
        co_return;
    }
    // Set before the push, so the checkout page does not find the flag of the table before. The
    // value is true or absent, not false.
    AfterPaymentReverseOrderFlagNotifier::instance().changeReverseOrderFlag(
        table->reverseOrderFlag == Flag::yes ? std::optional<bool>(true) : std::nullopt);
    AppNavigator::instance().push(QStringLiteral("/afterAccountCashier"), {{QStringLiteral("tableKey"), tableVariant(table)}});
}

QCoro::Task<> ListCashierTableLogic::toClearTable(TablePtr table)
{
    QPointer<ListCashierTableLogic> self(this);
    // One clear a question: a second tap on "determine" while the first is on its way sends nothing.
    auto asked = std::make_shared<bool>(false);
    // The flag sits behind a shared pointer because std::function may be copied, and the copies
    // must see the same flag.
    DialogAction confirm = [self, table, asked](const DialogHandle &handle) {
        if (*asked)
            return;
        *asked = true;
        // _clearTable closes the dialog after its request; with the controller gone, nobody else
        // would, so it is closed here.
        if (self)
            self->_clearTable(table, handle);
        else
            handle.close();
    };
    co_await checkout_dialogs::showCleanTableDialog(tableText(table->codeDesc),
                                                    Messages::text("areYouSureToClearThePlatform"), std::move(confirm));
}

QCoro::Task<> ListCashierTableLogic::_clearTable(TablePtr table, DialogHandle question)
{
    QPointer<ListCashierTableLogic> self(this);
    NetResult<PlainBaseResult> cleared = co_await TableOrderApi::instance().clearTable(table->tableId);
    // The question closes whether the table was cleared or not: a refusal is toasted by the request.
    question.close();
    if (!self || !cleared)
        co_return;
    // The order data goes before the status update, because that update signals the views and they
    // read the table at once.
    table->busiOrderId.reset();
    table->aABillFlag.reset();
    _upDateTableByTableId(TableUtile::stateFree, table);
}

void ListCashierTableLogic::_navigateToCheckout(const TablePtr &table, bool changeMode)
{
    AppNavigator &nav = AppNavigator::instance();
    const QVariantMap args{{QStringLiteral("tableKey"), tableVariant(table)}};
    if (changeMode) {
        // A mode change rebuilds the page stack from the table page and opens checkout 200 ms
        // later. The timer hangs on the navigator and copies the arguments, so it does not need
        // this controller to survive the replacement.
        nav.replaceAll(QStringLiteral("/table"));
        AppClock::singleShot(200, &nav, [args] { AppNavigator::instance().push(QStringLiteral("/afterAccountCashier"), args); });
        return;
    }
    _popToTable();
    nav.push(QStringLiteral("/afterAccountCashier"), args);
}

// A table found on the screen goes straight to checkout with the order's flag. A reversed order
// can do without a listed table and goes through reverseCheckout; any other order ends in a
// message.
void ListCashierTableLogic::toSettleAccountsFromOrderList(const DetailMainEntity &order, bool changeMode)
{
    if (!stateGroups.isEmpty()) {
        if (const TablePtr t = findById(tableText(order.tableId))) {
            t->reverseOrderFlag = order.reverseOrderFlag;
            curTable = t;
            _navigateToCheckout(t, changeMode);
            _update();
            return;
        }
    }
    if (order.reverseOrderFlag == Flag::yes) {
        // A missing guest count is taken as 1.
        to()->reverseCheckout(tableText(order.areaId), tableText(order.goodOrderNo), tableText(order.codeDesc),
                              order.guestNum.value_or(1), tableText(order.tableId), false);
        return;
    }
    AppToast::showToastCenter(Messages::text("settle_from_order_list_not_found_table"));
}

void ListCashierTableLogic::reverseCheckout(const QString &areaId, const QString &orderId, const QString &tableName,
                                            qint64 guestNum, const QString &tableId, bool changeMode)
{
    if (stateGroups.isEmpty()) {
        AppToast::showToastCenter(Messages::text("settle_from_order_list_not_found_table"));
        return;
    }
    TablePtr t = findById(tableId);
    if (t) {
        // Guests, order and flag are written first, so the status update counts this table with
        // them and the views see them together.
        t->peopleNowNum = guestNum;
        t->busiOrderId = orderId;
        t->reverseOrderFlag = QStringLiteral("1");
        _upDateTableByTableId(TableUtile::stateToSettle, t);
    } else {
        TableInfo::Extra extra;
        extra.reverseOrderFlag = QStringLiteral("1");
        // A table that is not on the screen gets a temporary object for checkout. It enters no
        // group, so the counters and lists do not show it.
        t = std::make_shared<TableInfo>(areaId, orderId, tableName, guestNum, guestNum, tableId, TableUtile::stateToSettle,
                                        extra);
    }
    // Keeps a reference to the table, which matters most for the temporary one that no list holds.
    curTable = t;
    _navigateToCheckout(t, changeMode);
}

void ListCashierTableLogic::cleaTable(const TablePtr &table)
{
    if (!table)
        return;
    // The listed table may be another object than the one passed in, so the order id is removed
    // from both.
    if (const TablePtr listed = findByAreaGroup(tableText(table->tableId), table->areaId))
        listed->busiOrderId.reset();
    table->busiOrderId.reset();
    table->peopleNowNum.reset();
    _upDateTableByTableId(TableUtile::stateFree, table);
    // The status update drops the cart just for a table leaving "ordering"; this call covers a
    // table that comes from any other status.
    CacheService::instance().updateTableOrder(tableText(table->tableId));
}

void ListCashierTableLogic::bindBusiOrderId(const QString &status, const TablePtr &table, const QString &busiOrderId)
{
    if (areaGroups.isEmpty() || !table)
        return;
    if (const TablePtr listed = findByAreaGroup(tableText(table->tableId), table->areaId))
        listed->busiOrderId = busiOrderId;
    // A table moving to to-settle keeps its own update time, while other statuses start from now.
    // If the table has no time, the status update falls back to now as well.
    const std::optional<qint64> time =
        status == TableUtile::stateToSettle ? table->updateTime : std::optional<qint64>(AppClock::currentMSecsSinceEpoch());
    _upDateTableByTableId(status, table, 0, time);
    CacheService::instance().updateTableOrder(tableText(table->tableId));
}

void ListCashierTableLogic::updateaABillFlag(const QString &flag)
{
    // The table comes from the function that another module may have set. Without a function, or
    // when it returns null, nothing is changed.
    const auto &source = checkoutTableSource();
    const TablePtr checkout = source ? source() : nullptr;
    if (!checkout)
        return;
    if (const TablePtr t = findByIdAndArea(tableText(checkout->tableId), checkout->areaId))
        t->aABillFlag = flag;
}

void ListCashierTableLogic::_popToTable()
{
    AppNavigator &nav = AppNavigator::instance();
    // Pops until the table page is on top: /table, /a, /b loses two pages. If /table is not in the
    // stack the loop stops at once, since popping could not reach it.
    while (nav.currentRoute() != QStringLiteral("/table") && nav.depth() > 1) {
        if (!nav.names().contains(QStringLiteral("/table")))
            break;
        nav.pop();
    }
}

// ---- for the views ----------------------------------------------------------------------------------

QString ListCashierTableLogic::filterLabel(const QString &label, int count)
{
    // The two-argument form of arg() fills both places in one pass, so a label that itself
    // contains a "%2" is not replaced again.
    return Messages::text(QStringLiteral("tableFilterCount")).arg(label, QString::number(count));
}

QVariantList ListCashierTableLogic::tableCards(int page, bool filtered) const
{
    QVariantList out;
    if (page < 0 || page >= stateGroups.size())
        return out;
    // The const reference is valid for either branch: a temporary list would live as long as the
    // reference does.
    const QList<TablePtr> &list = filtered ? stateGroups.at(page).listOf(tableState) : stateGroups.at(page).allList;
    for (const TablePtr &t : list) {
        const TableCodeViewElement shape = t->tableCodeViewElement.value_or(TableCodeViewElement());
        // Positions and sizes arrive as text. "12.5" gives 12.5, while an absent or unreadable
        // text gives 0.
        const auto num = [](const std::optional<QString> &s) {
            bool ok = false;
            const double v = s.value_or(QString()).toDouble(&ok);
            return ok ? v : 0.0;
        };
        QVariantMap card = standardTileFields(*t);
        // A missing amount becomes an invalid QVariant, so the view can tell "no amount yet" from
        // an amount of 0.
        card.insert(QStringLiteral("settleAmount"), t->settleAmount ? QVariant(*t->settleAmount) : QVariant());
        card.insert(QStringLiteral("reverseOrderFlag"), tableText(t->reverseOrderFlag));
        card.insert(QStringLiteral("reverseOrdered"), t->reverseOrderFlag == Flag::yes);
        card.insert(QStringLiteral("x"), num(shape.positionX));
        card.insert(QStringLiteral("y"), num(shape.positionY));
        card.insert(QStringLiteral("length"), num(shape.length));
        card.insert(QStringLiteral("width"), num(shape.width));
        card.insert(QStringLiteral("rotation"), num(shape.rotationAngle));
        card.insert(QStringLiteral("round"), shape.shapeType == TableShapeType::circular);
        out << card;
    }
    return out;
}

QVariantList ListCashierTableLogic::areaTabs() const
{
    QVariantList out;
    // Sizes have a floor of 100, so an area without usable numbers can still be drawn: "640" stays
    // 640, while "80" or no text gives 100.
    const auto size = [](const std::optional<QString> &s) {
        bool ok = false;
        const double v = s.value_or(QString()).toDouble(&ok);
        return qMax(ok ? v : 0.0, 100.0);
    };
    // In the list mode the first tab holds every area's tables.
    const bool allFirst = !floorPlan();
    // out is empty just for the first group, which marks it as the combined tab in list mode
    // without a separate index.
    for (const TableAreaGroup &g : areaGroups)
        out << QVariantMap{{QStringLiteral("areaName"), allFirst && out.isEmpty() ? Messages::text("all") : tableText(g.area.areaName)},
                           {QStringLiteral("viewLength"), size(g.area.viewLength)},
                           {QStringLiteral("viewWidth"), size(g.area.viewWidth)},
                           {QStringLiteral("showBackgroundImage"), tableText(g.area.showBackgroundImage)},
                           {QStringLiteral("hasTables"), !g.tableCodeList.isEmpty()}};
    return out;
}

SeamEntries ListCashierTableLogic::seamEntries()
{
    // An std::function converts to false while nothing is assigned, so this entry tells whether
    // the checkout source has been connected.
    return {{QStringLiteral("ListCashierTableLogic.checkoutTableSource"), bool(checkoutTableSource())}};
}

#include "moc_list_cashier_table_logic.cpp"
