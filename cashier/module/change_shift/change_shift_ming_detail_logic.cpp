#include "module/change_shift/change_shift_ming_detail_logic.h"
#include "pub/entity/codes/shift_codes.h"

#include "intl/messages.h"
#include "module/change_shift/account_count_view.h"
#include "module/change_shift/open_shift_dialog_utils.h"
#include "module/change_shift/shift_util.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/network_repository.h"
#include "pub/printer/printer_manager.h"
#include "pub/provider/currency_symbol.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"

#include <QPointer>

namespace {
const QString kHandoverLandingRoute = QStringLiteral("/changeShiftListView");

// The cashier's figures of the running shift are of the moment its page opened.
qint64 statisticsEndOf(const ShiftList &shift) { return shift.handoverEndTime.value_or(AppClock::currentMSecsSinceEpoch()); }
} // namespace

ChangeShiftMingDetailLogic::ChangeShiftMingDetailLogic(QObject *parent) : QObject(parent) {}

void ChangeShiftMingDetailLogic::registerType()
{
    static const bool done = [] {
        ControllerRegistry::registerFactory(QString::fromLatin1(typeName), [] { return new ChangeShiftMingDetailLogic(); });
        return true;
    }();
    Q_UNUSED(done)
}

ChangeShiftMingDetailLogic *ChangeShiftMingDetailLogic::to() { return findPageController<ChangeShiftMingDetailLogic>(); }

void ChangeShiftMingDetailLogic::onInit(const QVariantMap &arguments)
{
    setShiftList(arguments.value(QStringLiteral("shiftList")).value<ShiftList>());
    fetchApi();
}

void ChangeShiftMingDetailLogic::setShiftList(const ShiftList &shift)
{
    _shiftList = shift;
    _endTime = statisticsEndOf(shift);
}

bool ChangeShiftMingDetailLogic::handedOver() const { return _shiftList.shiftStatus == ShiftStatus::handedOver; }

void ChangeShiftMingDetailLogic::fetchApi()
{
    queryHandoverShiftList();
    collectionStatistics();
    payStatistics();
    shiftOrderStatistics();
    creditStatistics();
    vipStatistics();
    couponStatistics();
    discountStatistics();
    shiftRefundOrderStatistics();
}

QCoro::Task<> ChangeShiftMingDetailLogic::queryHandoverShiftList()
{
    QPointer<ChangeShiftMingDetailLogic> self(this);
    const std::optional<QString> id = _shiftList.shiftListId;
    std::optional<QueryHandoverShiftList> reply = co_await NetworkRepository::instance().queryHandoverShiftList(id);
    if (!self || !reply)
        co_return;
    _handoverShiftDetail = std::move(reply);
    Q_EMIT updated(QStringLiteral("handoverShiftDetail"));
}

// The eight statistics queries share one shape: the page's end, the shift's start and its id; the
// reply is stored even when it failed, so that its block shows the missing record.
#define CASHIER_SHIFT_STATISTICS(method, field)                                                                       \
    QCoro::Task<> ChangeShiftMingDetailLogic::method()                                                                \
    {                                                                                                                 \
        QPointer<ChangeShiftMingDetailLogic> self(this);                                                              \
        const std::optional<qint64> end = _endTime;                                                                   \
        const std::optional<qint64> start = _shiftList.handoverStartTime;                                             \
        const std::optional<QString> id = _shiftList.shiftListId;                                                     \
        auto reply = co_await NetworkRepository::instance().method(end, start, id);                                   \
        if (!self)                                                                                                    \
            co_return;                                                                                                \
        field = std::move(reply);                                                                                     \
        Q_EMIT updated(QStringLiteral(#method));                                                                      \
    }

CASHIER_SHIFT_STATISTICS(collectionStatistics, _collection)
CASHIER_SHIFT_STATISTICS(payStatistics, _pay)
CASHIER_SHIFT_STATISTICS(shiftOrderStatistics, _order)
CASHIER_SHIFT_STATISTICS(creditStatistics, _credit)
CASHIER_SHIFT_STATISTICS(couponStatistics, _coupon)
CASHIER_SHIFT_STATISTICS(discountStatistics, _discount)
CASHIER_SHIFT_STATISTICS(shiftRefundOrderStatistics, _refund)
#undef CASHIER_SHIFT_STATISTICS

QCoro::Task<> ChangeShiftMingDetailLogic::vipStatistics()
{
    QPointer<ChangeShiftMingDetailLogic> self(this);
    const std::optional<qint64> end = _endTime;
    const std::optional<qint64> start = _shiftList.handoverStartTime;
    const std::optional<QString> id = _shiftList.shiftListId;
    const std::optional<VipStatisticsEntity> reply = co_await NetworkRepository::instance().vipStatistics(end, start, id);
    if (!self)
        co_return;
    takeVipStatistics(reply);
    Q_EMIT updated(QStringLiteral("vipStatistics"));
}

void ChangeShiftMingDetailLogic::takeVipStatistics(const std::optional<VipStatisticsEntity> &reply)
{
    if (!reply || !reply->detail)
        return;
    for (const VipStatistics &line : *reply->detail) {
        if (line.statisticsType == VipStatisticsType::recharge)
            _memberRecharge = line;
        else if (line.statisticsType == VipStatisticsType::rechargeCancel)
            _rechargeCancel = line;
        else if (line.statisticsType == VipStatisticsType::memberPay)
            _memberPay = line;
        else if (line.statisticsType == VipStatisticsType::cardCancel)
            _cardCancel = line;
    }
}

void ChangeShiftMingDetailLogic::changepPrintChangeTicket(bool print)
{
    _printChangeTicket = print;
    Q_EMIT updated(QString());
}

void ChangeShiftMingDetailLogic::handover()
{
    QPointer<ChangeShiftMingDetailLogic> self(this);
    DialogUtils::NewAlertOptions options;
    options.positiveDes = Messages::text("change_shifts");
    DialogUtils::showNewAlertControllerDialog(DialogAction([self](const DialogHandle &handle) {
                                                  handle.close();
                                                  if (self)
                                                      self->runHandover();
                                              }),
                                              Messages::text("makeSure_shifts"), options);
}

QCoro::Task<> ChangeShiftMingDetailLogic::runHandover()
{
    QPointer<ChangeShiftMingDetailLogic> self(this);
    const std::optional<QString> end = QString::number(AppClock::currentMSecsSinceEpoch());
    const std::optional<QString> flag = _printChangeTicket ? QStringLiteral("1") : QStringLiteral("0");
    const std::optional<QString> id = _shiftList.shiftListId;
    const bool done = co_await NetworkRepository::instance().handoverShift(end, flag, id);
    if (!self)
        co_return;
    // A refused handover keeps the page and its controls (the request has shown its error), so
    // the cashier can try again rather than find the shift still open in the history.
    if (!done)
        co_return;
    AppNavigator::instance().replace(kHandoverLandingRoute);
}

void ChangeShiftMingDetailLogic::reprint() { runReprint(); }

QCoro::Task<> ChangeShiftMingDetailLogic::runReprint()
{
    const std::optional<QString> id = _shiftList.shiftListId;
    if (co_await NetworkRepository::instance().printHandoverShift(id))
        AppToast::showToast(Messages::text("reprintSuccessful"));
}

void ChangeShiftMingDetailLogic::openDrawer() { runOpenDrawer(); }

QCoro::Task<> ChangeShiftMingDetailLogic::runOpenDrawer()
{
    const QString title = Messages::text("account_authorization_openCashier");
    if (!co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::openCashier))
        co_return;
    co_await PrinterManager::instance().openDrawer();
}

void ChangeShiftMingDetailLogic::showChangeShiftDesc() const { OpenShiftDialogUtils::showChangeShiftDescDialog(); }

QList<RefundOrderStatisticsTipsItem> ChangeShiftMingDetailLogic::getRefundOrderStatisticsTipsItem() const
{
    QList<RefundOrderStatisticsTipsItem> items;
    if (!_refund || !_refund->detail)
        return items;
    for (const ShiftRefundOrderStatisticsEntity::Detail &line : *_refund->detail) {
        const QString text = ShiftUtil::getRefundType(line.type) + (line.num ? QString::number(*line.num) : QString()) +
                             Messages::text("bill") + QStringLiteral("，") + Messages::text("discrepancy_amount") +
                             CurrencySymbol::instance().getMoneyStr(line.amount);
        items << RefundOrderStatisticsTipsItem{text, _shiftList.shiftListId.value_or(QString()), line.type.value_or(QString())};
    }
    return items;
}

void ChangeShiftMingDetailLogic::openRefundOrders(int row) const
{
    const QList<RefundOrderStatisticsTipsItem> items = getRefundOrderStatisticsTipsItem();
    if (row >= 0 && row < items.size())
        OpenShiftDialogUtils::showRefundOrderShiftDetailDialog(items[row].shiftListId, items[row].type);
}

QStringList ChangeShiftMingDetailLogic::titleValues() const
{
    const QueryHandoverShiftList::HandoverShiftList *shift =
        _handoverShiftDetail && _handoverShiftDetail->detail && _handoverShiftDetail->detail->handoverShiftList
            ? &*_handoverShiftDetail->detail->handoverShiftList
            : nullptr;
    const auto orDash = [](const std::optional<QString> &text) {
        return text && !text->isEmpty() ? *text : QStringLiteral("-");
    };
    if (!shift)
        return {QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-")};
    // A shift not handed over yet is counted up to now.
    const std::optional<qint64> end =
        shift->shiftStatus == ShiftStatus::handedOver ? shift->handoverEndTime : std::optional<qint64>();
    return {orDash(shift->shiftName), orDash(shift->createUserName), ShiftUtil::getHandoverModel(shift->handoverModel),
            ShiftUtil::getHandoverTime(end, shift->handoverStartTime)};
}

const CollectionStatisticsEntity::Detail *ChangeShiftMingDetailLogic::collectionDetail() const
{
    return _collection && _collection->detail ? &*_collection->detail : nullptr;
}

QStringList ChangeShiftMingDetailLogic::amountTexts() const
{
    const CollectionStatisticsEntity::Detail *d = collectionDetail();
    const CollectionStatisticsEntity::HandoverShiftList *shift =
        d && d->handoverShiftList ? &*d->handoverShiftList : nullptr;
    const CurrencySymbol &symbol = CurrencySymbol::instance();
    if (!shift)
        return {symbol.getMoneyStr({}), symbol.getMoneyStr({}), symbol.getMoneyStr({}), symbol.getMoneyStr({})};
    return {symbol.getMoneyStr(shift->totalAmount), symbol.getMoneyStr(shift->cashAmount),
            symbol.getMoneyStr(shift->pettyCash), symbol.getMoneyStr(shift->handoverCashAmount)};
}

QString ChangeShiftMingDetailLogic::collectionSummary() const { return AccountCountView::summary(_collection); }

QVariantList ChangeShiftMingDetailLogic::collectionRows() const
{
    QVariantList rows;
    for (const QStringList &row : AccountCountView::getCollectionItem(_collection))
        rows << QVariant(row);
    return rows;
}

QStringList ChangeShiftMingDetailLogic::collectionTotal() const { return AccountCountView::totalItem(_collection); }

QVariantList ChangeShiftMingDetailLogic::refundTips() const
{
    QVariantList rows;
    for (const RefundOrderStatisticsTipsItem &item : getRefundOrderStatisticsTipsItem())
        rows << QVariantMap{{QStringLiteral("text"), item.text},
                            {QStringLiteral("shiftListId"), item.shiftListId},
                            {QStringLiteral("type"), item.type}};
    return rows;
}
