/*
 * Gathers one shift's figures through nine separate queries, formats them for the page and runs
 * the handover, reprint and drawer actions. setShiftList fixes the shift and the end time first;
 * fetchApi then starts the queries, and each stores its own reply and calls announce(), so blocks
 * fill in whatever order the answers come. _failed holds the ids whose latest query brought
 * nothing; canHandover() and the "--" texts depend on it. The getters compute from the stored
 * replies at each call. _busy is shared by handover and reprint.
 */
#include "module/change_shift/change_shift_ming_detail_logic.h"
#include "pub/entity/codes/shift_codes.h"
#include "pub/entity/codes/shift_statistics_codes.h"

#include "intl/messages.h"
#include "module/change_shift/account_count_view.h"
#include "module/change_shift/change_shift_dialog_utils.h"
#include "module/change_shift/ming_count_data_view.h"
#include "module/config/pay_utils.h"
#include "pub/ext/int_formating.h"
#include "module/change_shift/open_shift_dialog_utils.h"
#include "module/change_shift/shift_util.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/repository/shift_api.h"
#include "pub/printer/printer_manager.h"
#include "pub/provider/currency_symbol.h"
#include "module/payment_recovery/money_action_guard.h"
#include "pub/service/money_action_book.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"

#include <QHash>
#include <QPointer>

namespace {
const QString kHandoverLandingRoute = QStringLiteral("/changeShiftListView");
// What a figure whose query failed shows: not a zero the cashier would count against.
const QString kNotIn = QStringLiteral("--");

// The cashier's figures of the running shift are of the moment its page opened.
qint64 statisticsEndOf(const ShiftList &shift) { return shift.handoverEndTime.value_or(AppClock::currentMSecsSinceEpoch()); }

using Item = ChangeShiftMingDetailLogic::Item;

// A line's money: a missing amount is a formatted zero.
QString lineMoney(std::optional<qint64> fen) { return CurrencySymbol::instance().symbol() + IntFormating::currencyFormatWithDef(fen); }
// A summary's money: a missing amount is a bare "0".
QString summaryMoney(std::optional<qint64> fen) { return CurrencySymbol::instance().getMoneyStr(fen); }
// A count and its unit; the unit alone when the count is missing.
QString countWith(std::optional<qint64> count, const QString &unit)
{
    return (count ? QString::number(*count) : QString()) + unit;
}
// The array size is a template parameter, so code tables of different lengths share this lookup. A
// missing or unknown code finds no key and gives an empty text.
template <std::size_t N>
QString keyText(const std::array<ShiftStatisticsCodes::TextRow, N> &table, const std::optional<QString> &code)
{
    const char *key = ShiftStatisticsCodes::keyOf(table, code.value_or(QString()));
    return key ? Messages::text(key) : QString();
}
QString points(std::optional<qint64> value) { return QString::number(value.value_or(0)) + Messages::text("vip_points"); }
} // namespace

ChangeShiftMingDetailLogic::ChangeShiftMingDetailLogic(QObject *parent) : QObject(parent) {}

void ChangeShiftMingDetailLogic::registerType()
{
    // onInit here takes the route's arguments, so the registration does not ask for the withOnInit
    // start that ChangeShiftListLogic uses.
    ControllerRegistry::registerOnce<ChangeShiftMingDetailLogic>();
}

ChangeShiftMingDetailLogic *ChangeShiftMingDetailLogic::to() { return findPageController<ChangeShiftMingDetailLogic>(); }

void ChangeShiftMingDetailLogic::onInit(const QVariantMap &arguments)
{
    setShiftList(arguments.value(QStringLiteral("shiftList")).value<ShiftList>());
    // Without the argument the line above stores a default-made ShiftList, and setShiftList still
    // marks a shift as present. The flag is therefore corrected afterwards, with a second
    // shiftChanged, before the queries start.
    const bool hasShift = arguments.contains(QStringLiteral("shiftList"));
    if (hasShift != _hasShift) {
        _hasShift = hasShift;
        Q_EMIT shiftChanged();
    }
    fetchApi();
}

void ChangeShiftMingDetailLogic::setShiftList(const ShiftList &shift)
{
    _shiftList = shift;
    _hasShift = true;
    // Fixed once per shift. For a running shift without an end this is the current time, and the
    // statistics queries, their retries, the handover and the reverse-settlement card all use this
    // one value. A block retried ten minutes later thus still counts to the same moment as its
    // neighbours.
    _endTime = statisticsEndOf(shift);
    // The page's bottom bar is drawn before the route's shift is taken: told now, a handed-over
    // shift shows its reprint at once, not the handover until its first figures arrive.
    Q_EMIT shiftChanged();
}

bool ChangeShiftMingDetailLogic::handedOver() const { return _shiftList.shiftStatus == ShiftStatus::handedOver; }

void ChangeShiftMingDetailLogic::fetchApi()
{
    // None of these is awaited: a QCoro task starts at once and runs on when its Task object is
    // dropped. The nine requests are therefore out side by side, and a slow or failed one does not
    // hold up the others.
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
    // The page can close while the request is out. The pointer is then null and the reply is
    // dropped without touching a member.
    QPointer<ChangeShiftMingDetailLogic> self(this);
    const std::optional<QString> id = _shiftList.shiftListId;
    std::optional<QueryHandoverShiftList> reply = co_await ShiftApi::instance().queryHandoverShiftList(id);
    if (!self)
        co_return;
    // A failed header keeps what an earlier answer brought, but is announced as failed so that
    // its block offers a retry and the handover waits for it.
    const bool answered = reply.has_value();
    if (answered)
        _handoverShiftDetail = std::move(reply);
    announce(QStringLiteral("handoverShiftDetail"), !answered);
}

void ChangeShiftMingDetailLogic::announce(const QString &id, bool failedNow)
{
    // The failure mark is set before the signals, so that a slot reading the getters at once sees
    // the new state. For the same reason callers store their reply before they call this.
    if (failedNow)
        _failed.insert(id);
    else
        _failed.remove(id);
    Q_EMIT updated(id);
    Q_EMIT figuresChanged();
}

bool ChangeShiftMingDetailLogic::canHandover() const
{
    // Both tests are needed for each block. Before the first answer nothing has failed yet, but
    // the value is missing; after a failed retry of the header the old value is still there, but
    // the failure mark is set. The other seven queries do not hold up the handover.
    return _handoverShiftDetail && _collection && !failed(QStringLiteral("handoverShiftDetail")) &&
           !failed(QStringLiteral("collectionStatistics"));
}

void ChangeShiftMingDetailLogic::retry(const QString &id)
{
    using Query = QCoro::Task<> (ChangeShiftMingDetailLogic::*)();
    // The keys must be the ids that announce() is called with, as a block reports its failure
    // under that id and asks again with it. For the macro-made queries the id is the method's
    // name, so renaming one means changing its key too. An id not in the table does nothing.
    static const QHash<QString, Query> queries{
        {QStringLiteral("handoverShiftDetail"), &ChangeShiftMingDetailLogic::queryHandoverShiftList},
        {QStringLiteral("collectionStatistics"), &ChangeShiftMingDetailLogic::collectionStatistics},
        {QStringLiteral("payStatistics"), &ChangeShiftMingDetailLogic::payStatistics},
        {QStringLiteral("shiftOrderStatistics"), &ChangeShiftMingDetailLogic::shiftOrderStatistics},
        {QStringLiteral("creditStatistics"), &ChangeShiftMingDetailLogic::creditStatistics},
        {QStringLiteral("vipStatistics"), &ChangeShiftMingDetailLogic::vipStatistics},
        {QStringLiteral("couponStatistics"), &ChangeShiftMingDetailLogic::couponStatistics},
        {QStringLiteral("discountStatistics"), &ChangeShiftMingDetailLogic::discountStatistics},
        {QStringLiteral("shiftRefundOrderStatistics"), &ChangeShiftMingDetailLogic::shiftRefundOrderStatistics},
    };
    if (const auto query = queries.constFind(id); query != queries.constEnd())
        (this->*(*query))();
}

void ChangeShiftMingDetailLogic::setBusy(bool busy)
{
    // Signals only a real change, so setting the same state twice does not make bindings run
    // again.
    if (busy == _busy)
        return;
    _busy = busy;
    Q_EMIT busyChanged();
}

// The eight statistics queries share one shape: the page's end, the shift's start and its id; the
// reply is stored even when it failed (none), and its block then shows that it failed.
#define CASHIER_SHIFT_STATISTICS(method, field)                                                                       \
    QCoro::Task<> ChangeShiftMingDetailLogic::method()                                                                \
    {                                                                                                                 \
        QPointer<ChangeShiftMingDetailLogic> self(this);                                                              \
        const std::optional<qint64> end = _endTime;                                                                   \
        const std::optional<qint64> start = _shiftList.handoverStartTime;                                             \
        const std::optional<QString> id = _shiftList.shiftListId;                                                     \
        auto reply = co_await ShiftApi::instance().method(end, start, id);                                           \
        if (!self)                                                                                                    \
            co_return;                                                                                                \
        store(std::move(reply));                                                                                      \
    }                                                                                                                 \
    void ChangeShiftMingDetailLogic::store(decltype(field) reply)                                                     \
    {                                                                                                                 \
        field = std::move(reply);                                                                                     \
        announce(QStringLiteral(#method), !field.has_value());                                                        \
    }

// Each use defines two functions: the query and the overload of store() that takes its reply. The
// overload is chosen by the field's type, so no two fields given here may share one. The first
// argument is used three times over: as the member's name, as the ShiftApi method's name and,
// turned into a string, as the block's id.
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
    // Written out and not made by the macro, because this reply is spread over four members and
    // not kept in one field.
    QPointer<ChangeShiftMingDetailLogic> self(this);
    const std::optional<qint64> end = _endTime;
    const std::optional<qint64> start = _shiftList.handoverStartTime;
    const std::optional<QString> id = _shiftList.shiftListId;
    const std::optional<VipStatisticsEntity> reply = co_await ShiftApi::instance().vipStatistics(end, start, id);
    if (!self)
        co_return;
    store(reply);
}

void ChangeShiftMingDetailLogic::store(const std::optional<VipStatisticsEntity> &reply)
{
    takeVipStatistics(reply);
    announce(QStringLiteral("vipStatistics"), !reply.has_value());
}

void ChangeShiftMingDetailLogic::takeVipStatistics(const std::optional<VipStatisticsEntity> &reply)
{
    // Unlike the macro-made blocks, a failed reply clears nothing here: the four members keep
    // their earlier lines while the block is announced as failed. A type missing from a new reply
    // also keeps its earlier line, an unknown type is passed over, and of two lines of one type
    // the later one stays.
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
    // The empty id names none of the statistics blocks, as no figure has changed.
    _printChangeTicket = print;
    Q_EMIT updated(QString());
}

void ChangeShiftMingDetailLogic::handover()
{
    // One confirmation at a time, and none while a handover is under way or before the figures the
    // cashier checks are in.
    if (_busy || !canHandover() || _handoverAlert.isOpen())
        return;
    // The dialog's callback can run after the page has gone, so it holds a guarded pointer and not
    // `this`. The returned handle is kept in _handoverAlert, which is what the isOpen() test above
    // relies on to refuse a second confirmation.
    QPointer<ChangeShiftMingDetailLogic> self(this);
    DialogUtils::NewAlertOptions options;
    options.positiveDes = Messages::text("change_shifts");
    _handoverAlert = DialogUtils::showNewAlertControllerDialog(DialogAction([self](const DialogHandle &handle) {
                                                                   handle.close();
                                                                   if (self)
                                                                       self->runHandover();
                                                               }),
                                                               Messages::text("makeSure_shifts"), options);
}

QCoro::Task<> ChangeShiftMingDetailLogic::runHandover()
{
    // Single flight from the confirmation to the answer, whatever the loading cover does.
    if (_busy)
        co_return;
    setBusy(true);
    QPointer<ChangeShiftMingDetailLogic> self(this);
    // The shift handed over ends where the figures the cashier confirmed end.
    const std::optional<QString> end = QString::number(_endTime);
    // The end, this flag and the id live in the coroutine's frame until the awaited send has
    // finished. That lets the lambda below capture them by reference, even if the page closes
    // meanwhile; it uses no member of the page.
    const std::optional<QString> flag = _printChangeTicket ? QStringLiteral("1") : QStringLiteral("0");
    const std::optional<QString> id = _shiftList.shiftListId;
    // Kept before it leaves: a program killed before the answer tells the manager after the next
    // login whether the server has the shift handed over.
    const NetResult<entity::Json> reply =
        co_await money_action_guard::send(MoneyActionBook::action(MoneyAction::Kind::handover, id.value_or(QString()), 0),
                                     [&] { return ShiftApi::instance().handoverShift(end, flag, id); });
    const bool done = reply.has_value();
    if (!self)
        co_return;
    // Released before the outcome is looked at, so a refused handover leaves the page usable.
    // Nothing has to be released when the page is gone, since the flag went with it.
    setBusy(false);
    // A refused handover keeps the page and its controls (the request has shown its error), so
    // the cashier can try again rather than find the shift still open in the history.
    if (!done)
        co_return;
    AppNavigator::instance().replace(kHandoverLandingRoute);
}

void ChangeShiftMingDetailLogic::reprint() { runReprint(); }

QCoro::Task<> ChangeShiftMingDetailLogic::runReprint()
{
    // The flag is shared with the handover, so neither a second reprint nor a handover starts
    // while a print request is out, and no reprint starts during a handover.
    if (_busy)
        co_return;
    setBusy(true);
    QPointer<ChangeShiftMingDetailLogic> self(this);
    const std::optional<QString> id = _shiftList.shiftListId;
    const bool printed = co_await ShiftApi::instance().printHandoverShift(id);
    // Only the flag belongs to the page. The toast does not, so a successful print is reported
    // even if the page was closed in the meantime; a failed one shows no message here.
    if (self)
        setBusy(false);
    if (printed)
        AppToast::showToast(Messages::text("reprintSuccessful"));
}

void ChangeShiftMingDetailLogic::openDrawer() { runOpenDrawer(); }

QCoro::Task<> ChangeShiftMingDetailLogic::runOpenDrawer()
{
    const QString title = Messages::text("account_authorization_openCashier");
    // A refused right ends here and the drawer stays shut. No member is used after the await, so
    // this coroutine needs no guarded pointer.
    if (!co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::openCashier))
        co_return;
    co_await PrinterManager::instance().openDrawer();
}

void ChangeShiftMingDetailLogic::showChangeShiftDesc() const { OpenShiftDialogUtils::showChangeShiftDescDialog(); }

QList<RefundOrderStatisticsTipsItem> ChangeShiftMingDetailLogic::getRefundOrderStatisticsTipsItem() const
{
    // One item per line of the reply, in its order and with none left out. openRefundOrders takes
    // a position in this list, so skipping a line here would have to be matched by the rows the
    // page shows.
    QList<RefundOrderStatisticsTipsItem> items;
    if (!_refund || !_refund->detail)
        return items;
    for (const ShiftRefundOrderStatisticsEntity::Detail &line : *_refund->detail) {
        const QString text = Messages::text("change_shift_refund_tip",
                                            {ShiftUtil::getRefundType(line.type), line.num ? QString::number(*line.num) : QString(),
                                             CurrencySymbol::instance().getMoneyStr(line.amount)});
        items << RefundOrderStatisticsTipsItem{text, _shiftList.shiftListId.value_or(QString()), line.type.value_or(QString())};
    }
    return items;
}

void ChangeShiftMingDetailLogic::openRefundOrders(int row) const
{
    // The list is built anew from the current reply, which may be shorter than the one the tapped
    // row was drawn from; the range check covers that.
    const QList<RefundOrderStatisticsTipsItem> items = getRefundOrderStatisticsTipsItem();
    if (row >= 0 && row < items.size())
        OpenShiftDialogUtils::showRefundOrderShiftDetailDialog(items[row].shiftListId, items[row].type);
}

QStringList ChangeShiftMingDetailLogic::titleValues() const
{
    // Points into the stored header and is used within this call only, because a new answer
    // replaces what it points at.
    const QueryHandoverShiftList::HandoverShiftList *shift =
        _handoverShiftDetail && _handoverShiftDetail->detail && _handoverShiftDetail->detail->handoverShiftList
            ? &*_handoverShiftDetail->detail->handoverShiftList
            : nullptr;
    // An empty text counts as missing: both show "-".
    const auto orDash = [](const std::optional<QString> &text) {
        return text && !text->isEmpty() ? *text : QStringLiteral("-");
    };
    // Asked only when no header is stored. One kept from an earlier answer is still shown after a
    // failed retry, so "--" means that the query failed with nothing to fall back on, and "-"
    // below that no header has come yet.
    if (!shift && failed(QStringLiteral("handoverShiftDetail")))
        return {kNotIn, kNotIn, kNotIn, kNotIn};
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
    // The pointer leads into _collection and is void once store() replaces the reply, so it must
    // not be kept across an await.
    return _collection && _collection->detail ? &*_collection->detail : nullptr;
}

QStringList ChangeShiftMingDetailLogic::amountTexts() const
{
    const CollectionStatisticsEntity::Detail *d = collectionDetail();
    const CollectionStatisticsEntity::HandoverShiftList *shift =
        d && d->handoverShiftList ? &*d->handoverShiftList : nullptr;
    const CurrencySymbol &symbol = CurrencySymbol::instance();
    // The failure has to be tested first. A failed query leaves _collection empty, which would
    // otherwise be drawn by the next branch as missing amounts, just like a query still on its
    // way. The order of the four texts is the same in all branches: total, cash, petty cash, cash
    // handed over.
    if (failed(QStringLiteral("collectionStatistics")))
        return {kNotIn, kNotIn, kNotIn, kNotIn};
    if (!shift)
        return {symbol.getMoneyStr({}), symbol.getMoneyStr({}), symbol.getMoneyStr({}), symbol.getMoneyStr({})};
    return {symbol.getMoneyStr(shift->totalAmount), symbol.getMoneyStr(shift->cashAmount),
            symbol.getMoneyStr(shift->pettyCash), symbol.getMoneyStr(shift->handoverCashAmount)};
}

QString ChangeShiftMingDetailLogic::collectionSummary() const
{
    return failed(QStringLiteral("collectionStatistics")) ? kNotIn : AccountCountView::summary(_collection);
}

QVariantList ChangeShiftMingDetailLogic::collectionRows() const
{
    QVariantList rows;
    // Each row is wrapped as one QVariant, so the result is a list of rows and not one flat list
    // of texts. After a failed query there are no rows; collectionTotal then shows the "--" texts.
    for (const QStringList &row : AccountCountView::getCollectionItem(_collection))
        rows << QVariant(row);
    return rows;
}

QStringList ChangeShiftMingDetailLogic::collectionTotal() const
{
    // Six texts, as in AccountCountView::totalItem: the label, the count and four amounts. Both
    // forms must keep the same length and order to stay under the same columns.
    if (failed(QStringLiteral("collectionStatistics")))
        return {Messages::text("form_amountTo"), kNotIn, kNotIn, kNotIn, kNotIn, kNotIn};
    return AccountCountView::totalItem(_collection);
}

QVariantList ChangeShiftMingDetailLogic::refundTips() const
{
    QVariantList rows;
    for (const RefundOrderStatisticsTipsItem &item : getRefundOrderStatisticsTipsItem())
        rows << QVariantMap{{QStringLiteral("text"), item.text},
                            {QStringLiteral("shiftListId"), item.shiftListId},
                            {QStringLiteral("type"), item.type}};
    return rows;
}

QList<Item> ChangeShiftMingDetailLogic::getPayStatisticsItem() const
{
    const QString stroke = Messages::text("stroke");
    QList<Item> items;
    if (!_pay || !_pay->detail)
        return items;
    for (const PayStatisticsEntity::Detail &line : *_pay->detail)
        items << Item{line.paymentName.value_or(QString()), countWith(line.num, stroke), lineMoney(line.actualPayAmount)};
    return items;
}

QList<Item> ChangeShiftMingDetailLogic::getOrderStatisticsTitleItem() const
{
    QList<Item> titles;
    if (!_order || !_order->detail)
        return titles;
    // The reply is scanned before a title is added, so each group gets at most one title however
    // many lines it has, and incomplete comes before completed whatever order the server sent.
    bool incomplete = false;
    bool completed = false;
    for (const OrderStatistics &line : *_order->detail) {
        incomplete = incomplete || line.statisticsType == ShiftStatisticsCodes::OrderGroup::incomplete;
        completed = completed || line.statisticsType == ShiftStatisticsCodes::OrderGroup::completed;
    }
    const QString num = Messages::text("stroke_num");
    const QString money = Messages::text("form_money");
    if (incomplete)
        titles << Item{Messages::text("incomplete"), num, money};
    if (completed)
        titles << Item{Messages::text("completed"), num, money};
    return titles;
}

QList<QList<Item>> ChangeShiftMingDetailLogic::getOrderStatisticsItem() const
{
    const QString stroke = Messages::text("stroke");
    QList<QList<Item>> groups;
    if (!_order || !_order->detail)
        return groups;
    // Lines are sorted into two lists, each keeping the reply's order, with the incomplete ones
    // first as in getOrderStatisticsTitleItem. Lines completed A, incomplete B, completed C give
    // the groups [B] and [A, C]. An empty list adds no group, just as a group without lines gets
    // no title.
    QList<Item> incomplete;
    QList<Item> others;
    for (const OrderStatistics &line : *_order->detail) {
        Item item{ShiftUtil::getStatisticsSubType(line.statisticsSubType.value_or(QString())), countWith(line.num, stroke),
                  lineMoney(line.amount)};
        (line.statisticsType == ShiftStatisticsCodes::OrderGroup::incomplete ? incomplete : others) << std::move(item);
    }
    if (!incomplete.isEmpty())
        groups << incomplete;
    if (!others.isEmpty())
        groups << others;
    return groups;
}

QList<Item> ChangeShiftMingDetailLogic::getCreditStatisticsItem() const
{
    const QString stroke = Messages::text("stroke");
    QList<Item> items;
    if (!_credit || !_credit->detail)
        return items;
    // A line whose type is not in the table is still listed with its count and amount; only its
    // name is empty.
    for (const CreditStatistics &line : *_credit->detail)
        items << Item{keyText(ShiftStatisticsCodes::creditKinds, line.type), countWith(line.num, stroke), lineMoney(line.amount)};
    return items;
}

QList<Item> ChangeShiftMingDetailLogic::getDiscountStatisticsTitleItem() const
{
    return {Item{Messages::text("tips_discount_type"), Messages::text("tips_discount_num"), Messages::text("tips_discount_amount")}};
}

QList<QList<Item>> ChangeShiftMingDetailLogic::getDiscountStatisticsItem() const
{
    const QString stroke = Messages::text("stroke");
    QList<QList<Item>> groups;
    if (!_discount || !_discount->detail)
        return groups;
    for (const DiscountStatisticsEntity::Detail &kind : *_discount->detail) {
        QList<Item> group;
        // Each group opens with the kind's own sums, and its single discounts follow, so a kind
        // with two entries gives three items. A missing type is passed on as -1. The opening item
        // uses the summary form of money and the entries the line form, which differ when an
        // amount is missing.
        group << Item{ShiftUtil::getStatisticsType(kind.statisticsType ? int(*kind.statisticsType) : -1),
                      countWith(kind.num, stroke), summaryMoney(kind.discountAmt)};
        if (kind.discountStatisticsList)
            for (const DiscountStatisticsList &entry : *kind.discountStatisticsList)
                group << Item{entry.discountContent.value_or(QString()), countWith(entry.num, stroke), lineMoney(entry.discountAmt)};
        groups << std::move(group);
    }
    return groups;
}

QList<Item> ChangeShiftMingDetailLogic::getCouponStatisticsTitleItem() const
{
    const QString zhang = Messages::text("vip_zhang");
    // The column heading takes position 0 and is there even before a reply, so source n stands at
    // n + 1. getCouponStatisticsItem opens with an empty group to match: for two sources both
    // lists hold three entries.
    QList<Item> titles{Item{Messages::text("style"), Messages::text("hexiao_num"), Messages::text("amount_due")}};
    if (!_coupon || !_coupon->detail)
        return titles;
    for (const CouponStatisticsEntity::Detail &source : *_coupon->detail)
        titles << Item{PayUtils::instance().getStatisticsCouponSourceDes(source.couponSource.value_or(QString())),
                       countWith(source.num, zhang), summaryMoney(source.couponBuyPrice)};
    return titles;
}

QList<QList<Item>> ChangeShiftMingDetailLogic::getCouponStatisticsItem() const
{
    const QString zhang = Messages::text("vip_zhang");
    // The heading row has no lines of its own.
    QList<QList<Item>> groups{QList<Item>()};
    if (!_coupon || !_coupon->detail)
        return groups;
    for (const CouponStatisticsEntity::Detail &source : *_coupon->detail) {
        // A source without coupons still adds its empty group, otherwise the groups after it would
        // move up under the wrong title.
        QList<Item> group;
        if (source.couponStatisticsList)
            for (const CouponStatisticsList &coupon : *source.couponStatisticsList)
                group << Item{coupon.couponName.value_or(QString()), countWith(coupon.num, zhang), lineMoney(coupon.couponBuyPrice)};
        groups << std::move(group);
    }
    return groups;
}

QList<Item> ChangeShiftMingDetailLogic::getRefundOrderStatisticsTitleItem() const
{
    const QString bill = Messages::text("bill");
    QList<Item> titles;
    if (!_refund || !_refund->detail)
        return titles;
    // One title per kind in the reply's order, the order in which getRefundOrderStatisticsItem
    // builds its groups. The third text stays empty; the kind's amount is the first line of its
    // group instead.
    for (const ShiftRefundOrderStatisticsEntity::Detail &kind : *_refund->detail)
        titles << Item{keyText(ShiftStatisticsCodes::refundKinds, kind.type), countWith(kind.num, bill), QString()};
    return titles;
}

QList<QList<Item>> ChangeShiftMingDetailLogic::getRefundOrderStatisticsItem() const
{
    QList<QList<Item>> groups;
    if (!_refund || !_refund->detail)
        return groups;
    for (const ShiftRefundOrderStatisticsEntity::Detail &kind : *_refund->detail) {
        // The group starts with the kind's own amount, followed by one line per payment method.
        // The money stands in the second place, where other blocks have their count, and the third
        // is left empty.
        QList<Item> group{Item{Messages::text("refund_difference"), summaryMoney(kind.amount), QString()}};
        if (kind.refundOrderStatisticsList)
            for (const RefundOrderStatisticsList &line : *kind.refundOrderStatisticsList)
                group << Item{line.paymentName.value_or(QString()), summaryMoney(line.amount), QString()};
        groups << std::move(group);
    }
    return groups;
}

QList<Item> ChangeShiftMingDetailLogic::getVipStatisticsTitleItem() const
{
    // The order here (member payment, recharge, cancelled recharge, cancelled card) and the
    // conditions must stay those of getVipStatisticsItem, since a title and its group belong
    // together by position. With only a recharge and a cancelled card, both lists have two
    // entries.
    QList<Item> titles;
    if (_memberPay)
        titles << Item{Messages::text("members_pay"), {}, {}};
    if (_memberRecharge)
        titles << Item{Messages::text("vip_memberRecharge"), {}, {}};
    if (_rechargeCancel)
        titles << Item{Messages::text("members_cancel_pay"), {}, {}};
    if (_cardCancel)
        titles << Item{Messages::text("cancel_membership_card"), {}, {}};
    return titles;
}

QList<QList<Item>> ChangeShiftMingDetailLogic::getVipStatisticsItem() const
{
    // A missing count shows "0" here, a missing figure counts 0.
    const auto count = [](std::optional<qint64> num) { return QString::number(num.value_or(0)) + Messages::text("stroke"); };
    const auto line = [](const char *key, QString value) { return Item{Messages::text(key), std::move(value), {}}; };
    // Each condition below tests whether the line is there at all, not its figures: a line that
    // came with zeros still gets its group.
    QList<QList<Item>> groups;
    // The signs are fixed text set before the number. 50 points attained read "+50" and the unit,
    // and a missing figure reads "+0".
    if (const std::optional<VipStatistics> &v = _memberPay)
        groups << QList<Item>{line("members_pay_num", count(v->num)),
                              line("actual_balance_pay", summaryMoney(v->rechargeActual)),
                              line("gift_balance_pay", summaryMoney(v->rechargePresent)),
                              line("gift_balance_change", QStringLiteral("+") + points(v->scoreAttain)),
                              line("gift_cash_change", QStringLiteral("-") + points(v->scoreDeduct)),
                              line("gift_cash_amount", summaryMoney(v->scoreAmount))};
    if (const std::optional<VipStatistics> &v = _memberRecharge)
        groups << QList<Item>{line("member_recharge_num", count(v->num)),
                              line("form_realRechargeAmount", summaryMoney(v->rechargeActual)),
                              line("vip_giftAmount", summaryMoney(v->rechargePresent)),
                              line("vip_rewardPoints", points(v->scoreAttain)),
                              line("vip_giftGrowthValue", QString::number(v->growthAttain.value_or(0)))};
    if (const std::optional<VipStatistics> &v = _rechargeCancel)
        groups << QList<Item>{line("cancel_recharge_num", count(v->num)),
                              line("cancel_realRechargeAmount", summaryMoney(v->rechargeActual)),
                              line("cancel_gift_amount", summaryMoney(v->rechargePresent)),
                              line("cancelrewardPoints", points(v->scoreAttain)),
                              line("cancelgiftGrowthValue", QString::number(v->growthAttain.value_or(0)))};
    // The number of cancelled cards is shown bare, without the unit that `count` adds in the three
    // groups above.
    if (const std::optional<VipStatistics> &v = _cardCancel)
        groups << QList<Item>{line("cancel_card_num", QString::number(v->num.value_or(0))),
                              line("member_balance_clear", summaryMoney(v->rechargeSum)),
                              line("member_realRechargeAmount_clear", summaryMoney(v->rechargeActual)),
                              line("zero_gift_balance", summaryMoney(v->rechargePresent)),
                              line("zero_points", QStringLiteral("-") + points(v->scoreAttain))};
    return groups;
}

QVariantMap ChangeShiftMingDetailLogic::statisticsCard(const QString &id) const
{
    // An id for which there is no card gives an empty map.
    const std::optional<DataStatisticsView::Card> card = MingCountDataView::card(*this, id);
    return card ? DataStatisticsView::toVariant(*card) : QVariantMap();
}

QVariantList ChangeShiftMingDetailLogic::placeCards(const QVariantList &heights, qreal gap) const
{
    QList<double> values;
    values.reserve(heights.size());
    // The heights arrive as variants; one that cannot be read as a number counts as 0.
    for (const QVariant &height : heights)
        values << height.toDouble();
    QVariantList places;
    for (const MingCountDataView::Place &place : MingCountDataView::placeCards(values, gap))
        places << QVariantMap{{QStringLiteral("column"), place.column}, {QStringLiteral("y"), place.y}};
    return places;
}

void ChangeShiftMingDetailLogic::fetchReverseStatistics() const
{
    // The reset comes before the fetch, as the other way round it could undo what the fetch has
    // set up.
    ReverseDataStatisticsNotifier *notifier = ReverseDataStatisticsNotifier::to();
    notifier->resetData();
    // The same end as the page's other figures, so a running shift's card is not empty.
    notifier->fetchReverseDataStatisticsList(_endTime, _shiftList.handoverStartTime.value_or(0),
                                             _shiftList.shiftListId.value_or(QString()));
}

void ChangeShiftMingDetailLogic::showReverseStatisticsDetail() const
{
    // The dialog's coroutine takes its own copy of the shift and the same end time as the page's
    // figures, so it does not depend on this page while it is open. It is not awaited here.
    ChangeShiftDialogUtils::showReverseStatisticsDetailDialog(_shiftList, _endTime);
}

#include "moc_change_shift_ming_detail_logic.cpp"
