// The table pushes of the order topic and the amounts left to pay of the tables to settle.
#include "module/after_payment_home/table/change_combine_table_logic.h"
#include "module/after_payment_home/table/list_cashier_table_logic.h"
#include "pub/provider/table_remain_amount_notifier.h"

#include "pub/entity/codes/table_sync_type.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "intl/messages.h"
#include "module/member/member_information_logic.h"
#include "net/repository/dine_in_checkout_api.h"
#include "pub/entity/table/table_utile.h"
#include "pub/log/log_work.h"
#include "pub/manager/shop_manager.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/overlay_manager.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"

#include <QCoro/QCoroFuture>
#include <QPointer>

namespace {
QString pushText(const std::optional<QString> &s) { return s.value_or(QString()); }
bool isFastFoodMode() { return ShopManager::instance()._shopBusinessModeType == ShopBusinessModeType::fastFood; }

// The member controller is another screen's; while it is absent nothing is detached.
void detachTableMember(const QString &tableId)
{
    auto &registry = ControllerRegistry::instance();
    if (!registry.contains(QStringLiteral("MemberInformationLogic")))
        return;
    QObject *members = registry.find(QStringLiteral("MemberInformationLogic"));
    if (!members)
        return;
    // Fast food calls the setter without arguments and so names no table; otherwise the member is
    // dropped for this table id. Both methods are looked up by name at run time, so the compiler
    // does not notice a renamed one.
    if (isFastFoodMode())
        QMetaObject::invokeMethod(members, "setDetailMemberEntity");
    else
        QMetaObject::invokeMethod(members, "deleteMemberEntity", Q_ARG(QString, tableId));
}

void closeEveryOverlay() { OverlayManager::instance().closeAll(); }

// The member attached to the table, as the bill preview takes it: the phone (the member id when
// the member has no phone), the dial code, the chosen coupon, the use-member flag and the
// cancel-coupon mark. Without the member controller or a member, none of them.
void addTableMember(const QString &tableId, DineInCheckoutApi::PreOrderInfoOptions &options)
{
    auto *members = qobject_cast<MemberInformationLogic *>(
        ControllerRegistry::instance().find(QString::fromLatin1(MemberInformationLogic::typeName)));
    if (!members)
        return;
    const std::optional<DetailInquiryEntity> member = members->getMemberEntityByTableId(std::optional<QString>(tableId));
    if (!member)
        return;
    if (const MemberInfo *info = member->info()) {
        options.tel = info->tel && !info->tel->isEmpty() ? info->tel : info->memberId;
        options.countryDialCode = info->countryDialCode;
    }
    if (member->couponEntity)
        options.couponEntity = member->couponEntity->toJson();
    options.useMemberFlag = member->useMemberFlag;
    options.cancelCoupon = member->cancelCoupon;
}

// One table's answer in the batch, held back until all have come; with ok false the amount is not
// used.
struct SettleOutcome {
    TablePtr table;
    qint64 amount = 0;
    bool ok = false;
};
} // namespace

// Applies one push in one of four ways: an order cancelled while the cashier is ordering, a
// combination that frees tables, a status update for a combination, or a plain status change. The
// last three also start a delayed recount of the amount left to pay.
void ListCashierTableLogic::_refreshTableByMQTT(const MqttOrderContent &m)
{
    // Without loaded groups there is nothing to change, so the push is dropped.
    if (stateGroups.isEmpty())
        return;
    const QString tableId = pushText(m.tableId);
    const QString status = pushText(m.tableStatus);
    AppNavigator &nav = AppNavigator::instance();
    const bool curIsTable = curTable && pushText(curTable->tableId) == tableId;

    // The cashier is on the ordering screen of this very table. No status is set here, as
    // _autoCancelled reloads the lists after its notice; its task is not awaited, so this method
    // returns while the notice is open.
    if (m.syncType == TableSyncType::tableState && (status == TableUtile::stateOrdering || status == TableUtile::stateFree)
        && nav.currentRoute() == QStringLiteral("/afterOrderMeal") && curIsTable) {
        _autoCancelled(tableId);
        return;
    }
    const QString code = pushText(m.code);
    // Here tableId is the table that stays and originTableList holds the ones merged into it.
    if (code == QStringLiteral("combineTableClear")) {
        QStringList ids, names;
        QList<TablePtr> merged;
        for (const OriginTableList &origin : m.originTableList.value_or(std::vector<OriginTableList>())) {
            const QString id = pushText(origin.tableId);
            if (id.isEmpty())
                continue;
            ids << id;
            if (const QString name = pushText(getTableName(id)); !name.isEmpty())
                names << name;
            if (const TablePtr t = findByIdAndArea(id, origin.areaId))
                merged << t;
        }
        // The unsent lines move before the merged tables are freed: freeing a table that was
        // being ordered for drops its unsent cart.
        if (!tableId.isEmpty() && !ids.isEmpty())
            ChangeCombineTableLogic::tableGoodsListMerge(tableId, ids);
        for (const TablePtr &t : merged)
            _upDateTableByTableId(TableUtile::stateFree, t, 0, t->updateTime);
        if (!tableId.isEmpty() && !ids.isEmpty()) {
            const QString target = pushText(getTableName(tableId));
            if (!names.isEmpty() && !target.isEmpty())
                AppToast::showToastCenter(Messages::text(QStringLiteral("tableChangeCombineOtherCashierTips"),
                                                         {names.join(QStringLiteral("、")), target}));
        }
        // Only a cashier working on one of the combined tables is sent back: with 6 and 7 merged
        // into 5, a current table 6 returns to the table screen, while 9 stays where it is.
        if (nav.currentRoute() != QStringLiteral("/table") && curTable) {
            const QString cur = pushText(curTable->tableId);
            if (cur == tableId || ids.contains(cur))
                _popToTable();
        }
    } else if (code == QStringLiteral("combineTableUpdate")) {
        // A push without a status changes nothing here; a missing guest count counts as 0.
        if (const TablePtr t = findByIdAndArea(tableId, m.areaId); t && m.tableStatus)
            _upDateTableByTableId(status, t, m.peopleNowNum.value_or(0), m.updateTime);
    } else {
        const TablePtr t = findByIdAndArea(tableId, m.areaId);
        if (t) {
            // Order id and amount change before the status update, which must get the table while
            // it still has its old status.
            if (status == TableUtile::stateFree) {
                t->busiOrderId = QString();
                t->settleAmount.reset();
            } else {
                t->busiOrderId = m.busiOrderId;
            }
            if (m.tableStatus) {
                // A table waiting for payment keeps its own time; every other status takes the
                // push's.
                const std::optional<qint64> time = status == TableUtile::stateToSettle ? t->updateTime : m.updateTime;
                _upDateTableByTableId(status, t, m.peopleNowNum.value_or(0), time);
            }
            // With these two statuses nothing is left to pay, so the amount is removed and the
            // member detached.
            if (status == TableUtile::stateFree || status == TableUtile::stateToClear) {
                t->settleAmount.reset();
                detachTableMember(tableId);
            }
        }
        // This depends on curTable and not on the lookup above, so it also runs when the push's
        // table is not in the lists. In fast food mode the cashier stays on the screen.
        if (nav.currentRoute() != QStringLiteral("/table") && curIsTable && !isFastFoodMode()
            && (status == TableUtile::stateFree || status == TableUtile::stateToClear)) {
            AppToast::showToastCenter(Messages::text(QStringLiteral("tableHasBeenSettledToast")));
            closeEveryOverlay();
            _popToTable();
        }
    }
    // Not awaited. The id is passed even when empty, so a recount started here never searches by
    // order id.
    singleTableCalculateSettleAmount(std::nullopt, tableId);
}

QCoro::Task<> ListCashierTableLogic::_autoCancelled(QString tableId)
{
    Q_UNUSED(tableId)
    QPointer<ListCashierTableLogic> self(this);
    const QString notice = Messages::text(QStringLiteral("table_auto_cancel_timeout_tip"));
    const QString button = Messages::text(QStringLiteral("dialog_iKnow"));
    co_await DialogUtils::showIKnowAlertDialog(notice, [](const DialogHandle &h) { h.close(); }, button);
    closeEveryOverlay();
    _popToTable();
    // The controller may be gone once the notice is closed. Closing the overlays and popping use
    // none of its members, so only the reload needs the check.
    if (self)
        co_await refreshApi();
}

QList<TablePtr> ListCashierTableLogic::settleCandidates() const
{
    // In the list mode the first group holds every area's tables (named in the language it was
    // loaded in, so it is not looked up by its name).
    if (!floorPlan())
        return stateGroups.isEmpty() ? QList<TablePtr>() : stateGroups.first().toSettleList;
    // In the floor plan no single group is taken to hold all tables, so the lists of all groups
    // are joined in group order.
    QList<TablePtr> out;
    for (const TableStateDate &g : stateGroups)
        out += g.toSettleList;
    return out;
}

// Recounts one table after a pause of settleDelayMs (800 ms). When both ids are given tableId
// decides, and without either nothing is recounted.
QCoro::Task<> ListCashierTableLogic::singleTableCalculateSettleAmount(std::optional<QString> busiOrderId,
                                                                      std::optional<QString> tableId)
{
    if (!TableRemainAmountNotifier::instance().isOn())
        co_return;
    QPointer<ListCashierTableLogic> self(this);
    co_await AppClock::sleep(settleDelayMs);
    if (!self || (!tableId && !busiOrderId))
        co_return;
    // Searched after the sleep, so status changes and reloads that happened meanwhile are taken
    // into account.
    TablePtr table;
    for (const TablePtr &t : settleCandidates()) {
        if (tableId ? t->tableId == tableId : t->busiOrderId == busiOrderId) {
            table = t;
            break;
        }
    }
    if (!table || table->tableStatus != TableUtile::stateToSettle)
        co_return;
    const std::optional<qint64> amount = co_await _calculateTableSettleAmount(table);
    // Without an amount the table keeps its former one. The controller is checked again because
    // the request suspended too.
    if (!self || !amount)
        co_return;
    // A negative amount left to pay counts as nothing left, as in the batch.
    table->settleAmount = qMax<qint64>(0, *amount);
    _updateTableStateInfo(_areaIndex);
    _update();
}

QCoro::Task<> ListCashierTableLogic::calculateAllSettleAmounts()
{
    if (!TableRemainAmountNotifier::instance().isOn() || stateGroups.isEmpty())
        co_return;
    QPointer<ListCashierTableLogic> self(this);
    try {
        const QList<TablePtr> candidates = settleCandidates();
        if (candidates.isEmpty())
            co_return;
        // Every preview leaves at once; the view is updated once at the end.
        std::vector<QCoro::Task<std::optional<qint64>>> tasks;
        tasks.reserve(candidates.size());
        // A QCoro task starts running when it is created, so filling the vector sends the
        // requests; awaiting them later only collects the answers.
        for (const TablePtr &t : candidates)
            tasks.push_back(_calculateTableSettleAmount(t));
        std::vector<SettleOutcome> outcomes;
        // Awaited in list order, so outcome i belongs to candidate i whichever answer comes first.
        for (qsizetype i = 0; i < candidates.size(); ++i) {
            SettleOutcome outcome{candidates.at(i), 0, true};
            try {
                const std::optional<qint64> amount = co_await std::move(tasks[size_t(i)]);
                // No amount becomes 0 here, unlike in the single recount, which keeps the old one:
                // none and -250 both give 0, 1200 stays 1200.
                outcome.amount = qMax<qint64>(0, amount.value_or(0));
            } catch (const std::exception &e) {
                LogWork::writeLog(QStringLiteral("计算桌台%1待结账金额失败: %2")
                                      .arg(pushText(candidates.at(i)->codeDesc), QString::fromUtf8(e.what())),
                                  LogErrorType::exceptionError);
                outcome.ok = false;
            }
            outcomes.push_back(outcome);
        }
        if (!self)
            co_return;
        int failed = 0;
        // Amounts are written only after every answer is in; a table whose request failed keeps
        // its former amount.
        for (const SettleOutcome &o : outcomes) {
            if (o.ok)
                o.table->settleAmount = o.amount;
            else
                ++failed;
        }
        if (failed > 0)
            LogWork::writeLog(QStringLiteral("批量计算待结账金额完成: 成功 %1 个, 失败 %2 个")
                                  .arg(int(outcomes.size()) - failed)
                                  .arg(failed),
                              LogErrorType::exceptionError);
        _updateTableStateInfo(_areaIndex);
        _update();
    } catch (const std::exception &e) {
        LogWork::writeLog(QStringLiteral("批量计算待结账金额异常: ") + QString::fromUtf8(e.what()),
                          LogErrorType::exceptionError);
    }
}

// Asks for a bill preview and reads the amount left to pay from it; none means that no usable
// amount came. It uses no member of the controller, so a running request can still finish after
// the controller is gone.
QCoro::Task<std::optional<qint64>> ListCashierTableLogic::_calculateTableSettleAmount(TablePtr table)
{
    const QString busiOrderId = pushText(table->busiOrderId);
    if (busiOrderId.isEmpty())
        co_return std::nullopt;
    try {
        DineInCheckoutApi::PreOrderInfoOptions options;
        addTableMember(pushText(table->tableId), options);
        // Many of these previews can run at a time without the cashier asking for them, so they
        // request neither an error toast nor a loading display.
        options.showErrorToast = false;
        options.showLoading = false;
        NetResult<ServerArea::Json> reply =
            co_await DineInCheckoutApi::instance().preOrderInfo(busiOrderId, pushText(table->tableId), options);
        if (!reply || !reply->has_value())
            co_return std::nullopt;
        const ServerArea::Json &bill = reply->value();
        // The order matters: contains comes before the lookup, because operator[] on a const JSON
        // object must not get a missing key. Only whole numbers are taken, so the text "1250" or
        // the decimal 12.5 gives none.
        if (!bill.is_object() || !bill.contains("remainUnpaidAmount") || !bill["remainUnpaidAmount"].is_number_integer())
            co_return std::nullopt;
        co_return bill["remainUnpaidAmount"].get<qint64>();
    } catch (const std::exception &e) {
        LogWork::writeLog(QStringLiteral("计算桌台%1, tableId: %2, busiOrderId: %3")
                              .arg(pushText(table->codeDesc), pushText(table->tableId), busiOrderId)
                              + QStringLiteral(" ") + QString::fromUtf8(e.what()));
        co_return std::nullopt;
    }
}
