/*
 * Gathers table choices as marks on shared records, turns them into a source and a target, and
 * sends the change or combination to the server. startFromTableScreen clears old marks and opens
 * the picking dialog; nextStep fixes the choice in changeSourceTable or selectTableCodeList and
 * opens the target dialog; the confirm methods send it. After a success the unsent carts or the
 * open checkout follow the order, and the table screen is refreshed if it is registered. The views
 * receive plain maps from the card methods, and the revision number grows with every redraw
 * signal.
 */
#include "module/after_payment_home/table/change_combine_table_logic.h"

#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "module/after_payment_home/table/list_cashier_table_logic.h"
#include "pub/entity/cart/goods_info.h"
#include "pub/entity/table/table_utile.h"
#include "pub/log/log_work.h"
#include "pub/service/cache_service.h"
#include "intl/messages.h"
#include "module/config/order_meal_hooks.h"
#include "module/after_payment_home/table/table_open_utils.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/local/local_repository.h"
#include "net/repository/table_order_api.h"
#include "net/repository/voucher_api.h"
#include "pub/manager/shop_manager.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/pay/checkout_ports.h"
#include "utils/app_toast.h"

#include <QPointer>

namespace {
const QString settleHead = QStringLiteral("ChangeCombineTableHead");
const QString emptyHead = QStringLiteral("SelectToChangeTableHead");

// Area groups with at least one table in `status`, in the order of the table screen. The result is
// empty while the table screen's controller is not registered.
QList<TableAreaGroup> areasHolding(const QString &status)
{
    QList<TableAreaGroup> out;
    if (!ListCashierTableLogic::isRegistered())
        return out;
    for (const TableAreaGroup &g : ListCashierTableLogic::to()->areaGroups) {
        if (!g.hasTableList)
            continue;
        for (const TablePtr &t : g.tableCodeList)
            if (t->tableStatus == status) {
                // One match is enough, and the break keeps the group from being added again: an
                // area with three free tables appears once.
                out << g;
                break;
            }
    }
    return out;
}

QString ccText(const std::optional<QString> &s) { return s.value_or(QString()); }
void ccToast(const char *key) { AppToast::showToastCenter(Messages::text(QString::fromLatin1(key))); }
bool ccFloorPlan() { return ShopManager::instance().isEnableAreaCustomView(); }
bool ccMarked(const TablePtr &t) { return t && t->selected.value_or(false); }

// The lists a selection is gathered from: every group's in the floor plan, otherwise the first
// group's (the all-areas group holds every table).
template <typename Pick>
QList<TablePtr> ccScope(const QList<TableStateDate> &groups, Pick pick)
{
    QList<TablePtr> out;
    // Must come before first(), which may not be called on an empty list.
    if (groups.isEmpty())
        return out;
    if (!ccFloorPlan())
        return pick(groups.first());
    // Lists are joined in group order: groups holding [1, 2] and [3] give 1, 2, 3. ccLastMarked
    // depends on this order when several tables are marked.
    for (const TableStateDate &g : groups)
        out += pick(g);
    return out;
}

// Picks the last marked table by position in the list, not by time of tapping, and returns null
// when nothing is marked.
TablePtr ccLastMarked(const QList<TablePtr> &list)
{
    TablePtr found;
    for (const TablePtr &t : list)
        if (ccMarked(t))
            found = t;
    return found;
}

// One mark at most in `list`: `item` flips, every other mark goes.
void ccExclusiveToggle(const QList<TablePtr> &list, const TablePtr &item)
{
    // Read before the loop, which also clears `item` when it is in the list. With A marked,
    // tapping B leaves only B marked; tapping A again leaves no mark, because `was` is true.
    const bool was = ccMarked(item);
    for (const TablePtr &t : list)
        if (ccMarked(t))
            t->selected = false;
    item->selected = !was;
}

// Builds the map for one grid cell. An empty cell carries only known = false, so a view has to
// check that key before reading the others.
QVariantMap ccCard(const TablePtr &t, bool empty, bool withTime)
{
    if (empty || !t)
        return {{QStringLiteral("known"), false}};
    QVariantMap card = standardTileFields(*t);
    if (!withTime)
        card.remove(QStringLiteral("startTime"));
    // Added from the mark itself, so an unset mark reaches the view as a plain false.
    card.insert(QStringLiteral("selected"), ccMarked(t));
    return card;
}

// Closes every dialog and page above "/table" (when "/table" is in the stack).
void ccCloseDownToTable()
{
    AppNavigator &nav = AppNavigator::instance();
    // Without this check the loop below would find no page to stop at and would pop everything
    // down to the root.
    if (!nav.names().contains(QStringLiteral("/table")))
        return;
    while (nav.depth() > 1) {
        // Fetched again on each pass, since pop() changes the stack. A dialog that happens to be
        // named "/table" does not stop the loop; only a page does.
        const NavEntry &top = nav.stack().last();
        if (!top.dialog && top.name == QStringLiteral("/table"))
            break;
        nav.pop();
    }
}

QStringList namesOf(const QList<TableAreaGroup> &areas)
{
    QStringList out;
    for (const TableAreaGroup &g : areas)
        out << g.area.areaName.value_or(QString());
    return out;
}
} // namespace

ChangeCombineTableLogic::ChangeCombineTableLogic(QObject *parent) : QObject(parent) { onInit(); }

void ChangeCombineTableLogic::registerType()
{
    ControllerRegistry::registerOnce<ChangeCombineTableLogic>();
}

ChangeCombineTableLogic *ChangeCombineTableLogic::to() { return findPageController<ChangeCombineTableLogic>(); }

// Returns a reference to the stored function, so the lookup can be replaced by assigning to it; an
// assigned function may be empty, which combineTableSelect allows for.
std::function<bool(const QString &)> &ChangeCombineTableLogic::tableHasMember()
{
    static std::function<bool(const QString &)> source = [](const QString &tableId) {
        // Looked up on every call instead of being cached, because the controller may be
        // registered or removed between two calls.
        QObject *members = ControllerRegistry::instance().contains(QStringLiteral("MemberInformationLogic"))
                               ? ControllerRegistry::instance().find(QStringLiteral("MemberInformationLogic"))
                               : nullptr;
        if (!members)
            return false;
        QVariant member;
        // The method is called by name through the meta-object, so this code needs no header of
        // the member controller. A failed call counts as no member.
        if (!QMetaObject::invokeMethod(members, "getMemberEntityByTableId", Q_RETURN_ARG(QVariant, member),
                                       Q_ARG(QString, tableId))) {
            // std::exchange returns the old value while setting the new one, so the failure is
            // logged the first time only and not on each tap.
            static bool logged = false;
            if (!std::exchange(logged, true))
                LogWork::writeLog(QStringLiteral("MemberInformationLogic has no getMemberEntityByTableId"),
                                  LogErrorType::exceptionError);
            return false;
        }
        return member.isValid() && !member.isNull();
    };
    return source;
}

// Runs from the constructor, so a new controller starts on the first tabs with no source and no
// copies. The marks are on the table screen's records and are not touched here;
// startFromTableScreen clears those of the tables to settle.
void ChangeCombineTableLogic::onInit()
{
    _settleTabIndex = 0;
    _emptyTabIndex = 0;
    selectTableCodeList.clear();
    changeSourceTable.reset();
}

// ---- area groups ------------------------------------------------------------------------------------

QList<TableStateDate> ChangeCombineTableLogic::getSettleTableStateDate() const
{
    QList<TableStateDate> out;
    if (!ListCashierTableLogic::isRegistered())
        return out;
    for (const TableStateDate &g : ListCashierTableLogic::to()->stateGroups)
        if (!g.toSettleList.isEmpty())
            out << g;
    return out;
}

QList<TableStateDate> ChangeCombineTableLogic::getEmptyTableStateDate() const
{
    QList<TableStateDate> out;
    if (!ListCashierTableLogic::isRegistered())
        return out;
    for (const TableStateDate &g : ListCashierTableLogic::to()->stateGroups)
        if (!g.freeList.isEmpty())
            out << g;
    return out;
}

QList<TableAreaGroup> ChangeCombineTableLogic::getAllSettleTableList() const { return areasHolding(TableUtile::stateToSettle); }
QList<TableAreaGroup> ChangeCombineTableLogic::getAllEmptyTableList() const { return areasHolding(TableUtile::stateFree); }

QStringList ChangeCombineTableLogic::settleAreaNames() const { return namesOf(getAllSettleTableList()); }
QStringList ChangeCombineTableLogic::emptyAreaNames() const { return namesOf(getAllEmptyTableList()); }

// Used when a tab changes: the head is told as well as the list. The revision is raised before the
// signals go out, so a handler that reads it already gets the new number.
void ChangeCombineTableLogic::_redraw(const QStringList &ids)
{
    ++_revision;
    Q_EMIT update(ids);
    Q_EMIT headChanged();
    Q_EMIT revisionChanged();
}

// Used when only marks change: the list is redrawn, and headChanged stays silent because the tab
// indexes are the same.
void ChangeCombineTableLogic::_refresh(const char *view)
{
    ++_revision;
    Q_EMIT update({QString::fromLatin1(view)});
    Q_EMIT revisionChanged();
}

// Stores the index unchecked; getTableCodeList clamps it on reading, because the number of groups
// can shrink while a tab is selected.
void ChangeCombineTableLogic::setIndex(int index)
{
    _settleTabIndex = index;
    _redraw({QString::fromLatin1(listView), settleHead});
}

void ChangeCombineTableLogic::setChangeTableCurTabIndex(int index)
{
    const int n = int(getEmptyTableStateDate().size());
    // Cuts an index past the end to the last group: with 3 groups, 5 becomes 2. With no groups it
    // becomes -1, which getEmptyTableCodeList never uses because it returns early.
    _emptyTabIndex = index < n ? index : n - 1;
    _redraw({QString::fromLatin1(changeTargetListView), emptyHead});
}

void ChangeCombineTableLogic::previous(const QString &head)
{
    // The head's name decides which index moves. At index 0 nothing happens and no redraw is
    // signalled.
    if (head == settleHead && _settleTabIndex > 0)
        setIndex(_settleTabIndex - 1);
    else if (head == emptyHead && _emptyTabIndex > 0)
        setChangeTableCurTabIndex(_emptyTabIndex - 1);
}

void ChangeCombineTableLogic::next(const QString &head)
{
    if (head == settleHead && _settleTabIndex < getAllSettleTableList().size() - 1)
        setIndex(_settleTabIndex + 1);
    else if (head == emptyHead && _emptyTabIndex < getAllEmptyTableList().size() - 1)
        setChangeTableCurTabIndex(_emptyTabIndex + 1);
}

// ---- the picking dialog -------------------------------------------------------------------------------

void ChangeCombineTableLogic::resetAllSettleTableList()
{
    // Resets marks to unset rather than false; ccMarked reads both as not marked. Groups share
    // their records, so clearing a table twice does no harm.
    for (const TableStateDate &g : getSettleTableStateDate())
        for (const TablePtr &t : g.toSettleList)
            t->selected.reset();
}

QList<TablePtr> ChangeCombineTableLogic::getTableCodeList(const TablePtr &preSelected) const
{
    const QList<TableStateDate> groups = getSettleTableStateDate();
    // Also guards the clamp below, whose upper bound would be -1, under its lower bound, if there
    // were no groups.
    if (groups.isEmpty())
        return {};
    // The stored tab may be out of date: index 4 with only 2 groups left shows group 1.
    const int index = std::clamp(_settleTabIndex, 0, int(groups.size()) - 1);
    const QList<TablePtr> list = groups.at(index).toSettleList;
    // Although the method is const, this writes to the shared record, so the mark remains after
    // the call and is seen by the methods that gather the selection.
    if (preSelected)
        for (const TablePtr &t : list)
            if (t.get() == preSelected.get())
                t->selected = true;
    return list;
}

void ChangeCombineTableLogic::changeTableSelect(int index)
{
    // Marks in every group are cleared first, not just those of the tab shown, so a change has a
    // single source even if the staff switched tabs between two taps.
    resetAllSettleTableList();
    const QList<TablePtr> list = getTableCodeList();
    if (list.isEmpty())
        return;
    // The index is clamped instead of refused: 9 in a list of 4 marks the fourth table.
    list.at(std::clamp(index, 0, int(list.size()) - 1))->selected = true;
    _refresh(listView);
}

void ChangeCombineTableLogic::combineTableSelect(int index)
{
    const QList<TablePtr> list = getTableCodeList();
    if (list.isEmpty())
        return;
    // Unlike changeTableSelect, a wrong index is logged and dropped. Clamping would flip the mark
    // of a table that was not tapped.
    if (index < 0 || index >= list.size()) {
        LogWork::writeExceptionLog(QStringLiteral("combineTableSelect: index (%1) 超出范围 [0, %2]")
                                       .arg(index)
                                       .arg(list.size() - 1));
        return;
    }
    const TablePtr &t = list.at(index);
    const auto &hasMember = tableHasMember();
    // A table with a member attached is refused before its mark is touched, so it keeps whatever
    // mark it had. The function is tested first because calling an empty one throws.
    if (hasMember && hasMember(ccText(t->tableId))) {
        ccToast("tableCombineLoginMemberVipTips");
        return;
    }
    // Only this table flips and the other marks stay, since a combination needs several.
    t->selected = !ccMarked(t);
    _refresh(listView);
}

void ChangeCombineTableLogic::getChangeSelectTableInfo()
{
    // Cleared first so that a source from an earlier round cannot survive when nothing is marked
    // now; nextStep takes a null source as "nothing chosen".
    changeSourceTable.reset();
    const QList<TableStateDate> groups = getSettleTableStateDate();
    if (!groups.isEmpty()) {
        changeSourceTable = ccLastMarked(ccScope(groups, [](const TableStateDate &g) { return g.toSettleList; }));
        // Old target marks go and the first tab returns, so that the target dialog does not open
        // with a choice from an earlier round.
        resetEmptyTableList();
        _emptyTabIndex = 0;
    }
}

void ChangeCombineTableLogic::getSelectedTableCodeList()
{
    // Starts afresh on each run, so going back and pressing next again does not add the same
    // tables twice.
    selectTableCodeList.clear();
    const QList<TableStateDate> groups = getSettleTableStateDate();
    for (const TablePtr &t : ccScope(groups, [](const TableStateDate &g) { return g.toSettleList; })) {
        if (!ccMarked(t))
            continue;
        // A copy through the record's JSON form: marks on the copies never reach the table screen.
        auto copy = TableInfo::fromJson(t->toJson());
        // Falls back to a direct copy when the JSON form cannot be read back, so a marked table is
        // not lost from the combination.
        auto made = std::make_shared<TableInfo>(copy ? *copy : *t);
        // The picking mark must not carry over: in the target dialog a mark means "this is the
        // target", and all the copies would otherwise start as targets.
        made->selected = false;
        selectTableCodeList << made;
    }
}

// ---- the change's target dialog -------------------------------------------------------------------------

QList<TablePtr> ChangeCombineTableLogic::getEmptyTableCodeList() const
{
    const QList<TableStateDate> groups = getEmptyTableStateDate();
    if (groups.isEmpty())
        return {};
    // An index outside the range, negative ones included, falls back to the last group: with 3
    // groups, both -1 and 7 give group 2.
    const int index = _emptyTabIndex < 0 || _emptyTabIndex >= groups.size() ? int(groups.size()) - 1 : _emptyTabIndex;
    return groups.at(index).freeList;
}

void ChangeCombineTableLogic::changeToTableSelect(int index)
{
    const QList<TablePtr> list = getEmptyTableCodeList();
    // A second tap on the marked table removes its mark, after which confirmChange asks for a
    // target again if no other is marked.
    if (!list.isEmpty())
        ccExclusiveToggle(list, list.at(std::clamp(index, 0, int(list.size()) - 1)));
    _refresh(changeTargetListView);
}

void ChangeCombineTableLogic::resetEmptyTableList()
{
    for (const TablePtr &t : ccScope(getEmptyTableStateDate(), [](const TableStateDate &g) { return g.freeList; }))
        t->selected.reset();
}

// Null when no free table is marked; confirmChange and requestChangeOrderTable both stop on that.
TablePtr ChangeCombineTableLogic::getChangeTargetTable() const
{
    return ccLastMarked(ccScope(getEmptyTableStateDate(), [](const TableStateDate &g) { return g.freeList; }));
}

QCoro::Task<bool> ChangeCombineTableLogic::requestChangeOrderTable(ChangeTableFromType from)
{
    const TablePtr target = getChangeTargetTable();
    // Source, target and ids are held in locals from here on. Nothing after the first wait reads a
    // member of this object, so the work can finish even if the controller is destroyed meanwhile.
    const TablePtr source = changeSourceTable;
    if (!target || !source)
        co_return false;
    const QString sourceId = ccText(source->tableId);
    const QString targetId = ccText(target->tableId);
    const QString orderId = ccText(source->busiOrderId);
    // The calls are made before their answers are awaited: no temporary of the call lives across the wait.
    QCoro::Task<bool> changing = TableOrderApi::instance().changeOrderTable(orderId, sourceId, targetId);
    const bool changed = co_await std::move(changing);
    if (!changed)
        co_return false;
    ccToast("change_table_success");
    QCoro::Task<std::optional<VerificationCouponFirstList>> query =
        VoucherApi::instance().verificationCouponFirstList(targetId);
    std::optional<VerificationCouponFirstList> coupons = co_await std::move(query);
    // Checked in three steps because the answer, its rows and the content of the rows can each be
    // missing; an empty result leaves the cache as it is.
    if (coupons && coupons->rows && !coupons->rows->isEmpty())
        CacheService::instance().updateCouponListByTableId({sourceId}, *coupons->rows);
    // From the table screen only the unsent cart has to follow the order. The checkout path below
    // needs a new table record as well.
    if (from == ChangeTableFromType::tableList) {
        tableGoodsListMerge(targetId, {sourceId});
        co_return true;
    }
    // From the checkout: the checkout goes on with the same order on the target table.
    auto moved = std::make_shared<TableInfo>();
    // The new record joins two tables: place and identity come from the target, while order id,
    // present guests, status and amount come from the source. Moving an order from table 3 to
    // table 8 gives table 8's id with table 3's order.
    moved->areaId = target->areaId;
    moved->areaName = target->areaName;
    moved->codeDesc = target->codeDesc;
    moved->codeUrl = target->codeUrl;
    moved->createTime = target->createTime;
    moved->createUser = target->createUser;
    moved->merchId = target->merchId;
    moved->peopleNum = target->peopleNum;
    moved->shopId = target->shopId;
    moved->status = target->status;
    moved->tableId = target->tableId;
    moved->updateTime = target->updateTime;
    moved->busiOrderId = source->busiOrderId;
    moved->peopleNowNum = source->peopleNowNum;
    moved->tableStatus = source->tableStatus;
    moved->amt = source->amt;
    // Copied before the source record is handed to cleaTable, so that binding the order below does
    // not depend on what remains in that record.
    const QString sourceStatus = ccText(source->tableStatus);
    if (AfterAccountCashierPort *checkout = CheckoutPorts::afterAccountCashier()) {
        // The table is set before the order is requested, so the checkout already points to the
        // target when preOrderInfo runs.
        checkout->setTable(*moved);
        co_await checkout->preOrderInfo();
    }
    // Asked only after the wait above, because the table screen's controller may have gone during
    // it.
    if (ListCashierTableLogic::isRegistered()) {
        ListCashierTableLogic *tables = ListCashierTableLogic::to();
        // The source is cleared before the order is bound to the new record, and curTable then
        // points to that record instead of the source.
        tables->cleaTable(source);
        tables->bindBusiOrderId(sourceStatus, moved, orderId);
        tables->curTable = moved;
    }
    co_return true;
}

// ---- the combination's target dialog -------------------------------------------------------------------

void ChangeCombineTableLogic::combineToTableSelect(int index)
{
    // Leaves quietly, without the log entry below, when there are no copies to choose from.
    if (selectTableCodeList.isEmpty())
        return;
    if (index < 0 || index >= selectTableCodeList.size()) {
        LogWork::writeExceptionLog(QStringLiteral("combineToTableSelect: index (%1) 超出范围 [0, %2]")
                                       .arg(index)
                                       .arg(selectTableCodeList.size() - 1));
        return;
    }
    // The toggle works on the copies, so choosing a target changes no mark on the table screen.
    ccExclusiveToggle(selectTableCodeList, selectTableCodeList.at(index));
    _refresh(combineTargetListView);
}

TablePtr ChangeCombineTableLogic::getCombineTargetTable() const { return ccLastMarked(selectTableCodeList); }

QStringList ChangeCombineTableLogic::getCombineTableIds() const
{
    const TablePtr target = getCombineTargetTable();
    QStringList out;
    // Compares pointers, which is enough because the target comes from this same list. With copies
    // A, B, C and B marked, the result is A, C; with no target, all ids are returned.
    for (const TablePtr &t : selectTableCodeList)
        if (t != target)
            out << ccText(t->tableId);
    return out;
}

QCoro::Task<bool> ChangeCombineTableLogic::requestCombineOrderTable()
{
    const TablePtr target = getCombineTargetTable();
    if (!target)
        co_return false;
    // Origins and target are read before the request, so the carts merged afterwards belong to the
    // same tables the server was asked to combine.
    const QStringList origins = getCombineTableIds();
    const QString targetId = ccText(target->tableId);
    const QString cashierId = LocalRepository::instance().getCashierId();
    QCoro::Task<NetResult<PlainBaseResult>> combining =
        TableOrderApi::instance().combineOrderTable(cashierId, origins, targetId);
    NetResult<PlainBaseResult> answer = co_await std::move(combining);
    // Two checks: the request itself must have succeeded and it must carry a result. The carts are
    // merged only then, so a refused combination leaves them untouched.
    if (answer && answer->has_value()) {
        tableGoodsListMerge(targetId, origins);
        order_meal_out::showSubBannerPage();
        co_return true;
    }
    AppToast::showToastCenter(ErrorEntity::result2Error(answer).retMsg);
    co_return false;
}

// ---- the buttons ------------------------------------------------------------------------------------------

QCoro::Task<> ChangeCombineTableLogic::startFromTableScreen(ChangeCombineTableType type)
{
    // The coroutine can outlive the page. The guarded pointer turns null when the controller is
    // destroyed, and it is tested after the permission wait before any member is used.
    QPointer<ChangeCombineTableLogic> self(this);
    const bool combine = type == ChangeCombineTableType::combine;
    const QString title = Messages::text(combine ? QStringLiteral("account_authorization_tableMerge")
                                                 : QStringLiteral("account_authorization_tableExchange"));
    QCoro::Task<bool> asking = StaffPermissionHelper::staffPermissionQuery(
        title, combine ? StaffPermissionType::tableMerge : StaffPermissionType::tableExchange);
    const bool allowed = co_await std::move(asking);
    if (!allowed || !self)
        co_return;
    // The marks are on records the table screen keeps, so those of an abandoned dialog would
    // otherwise show up as chosen in the new one.
    resetAllSettleTableList();
    _settleTabIndex = 0;
    Q_EMIT headChanged();
    if (getSettleTableStateDate().isEmpty()) {
        ccToast(combine ? "tableCombineNoneTableToCombineTips" : "tableChangeNoneTableToChangeTips");
        co_return;
    }
    QCoro::Task<> picking = AfterPaymentDialogUtils::showSelectNeedChangeTable(type);
    co_await std::move(picking);
}

QCoro::Task<> ChangeCombineTableLogic::nextStep(ChangeCombineTableType type)
{
    if (type == ChangeCombineTableType::change) {
        getChangeSelectTableInfo();
        // The source is checked before the free tables, so the staff first hear about their own
        // missing choice.
        if (!changeSourceTable) {
            ccToast("tableChangeTableMimiCount");
            co_return;
        }
        if (getEmptyTableStateDate().isEmpty()) {
            ccToast("tableChangeNoneEmptyTableToChangeTips");
            co_return;
        }
        co_await AfterPaymentDialogUtils::showChangeToSelectTable(ChangeTableFromType::tableList);
        co_return;
    }
    getSelectedTableCodeList();
    // Two is the least that works: one table becomes the target and at least one other must supply
    // an order.
    if (selectTableCodeList.size() < 2) {
        ccToast("tableCombineTableMimiCount");
        co_return;
    }
    co_await AfterPaymentDialogUtils::showCombineToSelectTable();
}

QCoro::Task<> ChangeCombineTableLogic::confirmChange(ChangeTableFromType from)
{
    QPointer<ChangeCombineTableLogic> self(this);
    if (from == ChangeTableFromType::tableDetail) {
        // The checkout has no picking step, so its own table becomes the source here. If none is
        // supplied, changeSourceTable stays as it was, and the request returns false when that is
        // null.
        const auto &checkoutTable = ListCashierTableLogic::checkoutTableSource();
        if (const TablePtr t = checkoutTable ? checkoutTable() : nullptr)
            changeSourceTable = t;
    }
    if (!getChangeTargetTable()) {
        ccToast("tableSelectToChangeTableTitle");
        co_return;
    }
    const bool changed = co_await requestChangeOrderTable(from);
    // On failure the dialog stays open with its marks, so the staff can try again or choose
    // another table.
    if (!changed || !self)
        co_return;
    if (ListCashierTableLogic::isRegistered())
        ListCashierTableLogic::to()->refreshApi();
    // From the table screen the picking dialog lies under the target dialog, so both are closed.
    // From the checkout only the target dialog goes and the checkout page stays.
    if (from == ChangeTableFromType::tableList)
        ccCloseDownToTable();
    else
        AfterPaymentDialogUtils::closeChangeToSelectTable();
}

QCoro::Task<> ChangeCombineTableLogic::confirmCombine()
{
    QPointer<ChangeCombineTableLogic> self(this);
    if (!getCombineTargetTable()) {
        ccToast("tableSelectToCombineTableTitle");
        co_return;
    }
    // Shared between the button's callback and this coroutine, so the flag stays valid for
    // whichever lives longer. Closing the alert in any other way leaves it false and nothing is
    // sent.
    auto confirmed = std::make_shared<bool>(false);
    const QString message = Messages::text(QStringLiteral("tableCombineTableSecondConfirmAlertContent"));
    const std::optional<QString> cancel = Messages::text(QStringLiteral("cancel"));
    const std::optional<QString> confirm = Messages::text(QStringLiteral("tableChangeCombineConfirm"));
    const std::optional<QString> title = Messages::text(QStringLiteral("reminder"));
    const DialogAction onConfirm([confirmed] { *confirmed = true; });
    QCoro::Task<> alert = DialogUtils::showSampleAlertDialog(message, cancel, onConfirm, confirm, title);
    co_await std::move(alert);
    // The controller is tested again after each wait, here before the request and once more before
    // the refresh.
    if (!*confirmed || !self)
        co_return;
    const bool combined = co_await requestCombineOrderTable();
    if (!combined || !self)
        co_return;
    if (ListCashierTableLogic::isRegistered())
        ListCashierTableLogic::to()->refreshApi();
    ccCloseDownToTable();
}

// ---- for the views ------------------------------------------------------------------------------------------

QVariantList ChangeCombineTableLogic::pickCards(const QVariant &preSelected) const
{
    QVariantList out;
    // An invalid or differently typed variant converts to a null pointer, which preselects
    // nothing.
    for (const TablePtr &t : getTableCodeList(preSelected.value<TablePtr>()))
        out << ccCard(t, ccText(t->tableStatus) != TableUtile::stateToSettle, true);
    // The status is compared again for each card, so a table that no longer waits for settlement
    // is drawn as an empty cell while the indexes of the others stay in place.
    return out;
}

QVariantList ChangeCombineTableLogic::changeTargetCards() const
{
    QVariantList out;
    for (const TablePtr &t : getEmptyTableCodeList())
        out << ccCard(t, ccText(t->tableStatus) != TableUtile::stateFree, false);
    return out;
}

QVariantList ChangeCombineTableLogic::combineTargetCards() const
{
    QVariantList out;
    for (const TablePtr &t : selectTableCodeList)
        out << ccCard(t, ccText(t->tableStatus) != TableUtile::stateToSettle, true);
    return out;
}

void ChangeCombineTableLogic::tableGoodsListMerge(const QString &targetId, const QStringList &sourceIds)
{
    CacheService &cache = CacheService::instance();
    QList<GoodsInfo> moved;
    for (const QString &id : sourceIds) {
        const CacheService::TableCartPtr cart = cache.getTableOrder(id);
        // Sources with no cart or no lines are skipped, and their cache entries are left alone.
        if (!cart || cart->goodsList.isEmpty())
            continue;
        // The lines are taken before the source's entry is updated. Sources [a1, a2] and [b1] with
        // target [t1] end as [a1, a2, b1, t1].
        moved += cart->goodsList;
        cache.updateTableOrder(id);
    }
    // Nothing was gathered, so the target's cart is not rewritten and none is created for it.
    if (moved.isEmpty())
        return;
    const CacheService::TableCartPtr old = cache.getTableOrder(targetId);
    // Works on a copy, so other holders of the old cart do not see it change. The copy keeps the
    // cart's other fields, and a target without a cart starts from a default one.
    auto merged = std::make_shared<ShoppingCacheInfo>(old ? *old : ShoppingCacheInfo());
    merged->goodsList = moved + (old ? old->goodsList : QList<GoodsInfo>());
    cache.updateTableOrder(targetId, merged);
}

#include "moc_change_combine_table_logic.cpp"
