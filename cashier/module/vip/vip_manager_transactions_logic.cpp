/*
 * Turns the chosen filters into two independent requests, one for the list and one for the totals,
 * and their answers into texts for QML. Both requests read the filters through _filters() and take
 * a sequence number when they start, so that a late answer can be told from a current one. Setters
 * change a member, some of them start both requests through query(), and updated() makes the view
 * read the properties again. onInit comes first: until then the time range and the payment list
 * are empty.
 */
#include "module/vip/vip_manager_transactions_logic.h"

#include "intl/messages.h"
#include "module/vip/vip_rows.h"
#include "net/repository/member_api.h"
#include "pub/constants/flag_codes.h"
#include "pub/entity/codes/member_transaction_type.h"
#include "pub/entity/codes/order_query_time_type.h"
#include "pub/ext/int_formating.h"
#include "pub/ext/string_ext.h"
#include "pub/manager/common_data_manager.h"
#include "pub/widget/dialog/date_type.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/select_date_result.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "pub/widget/refresher/page_total.h"
#include "utils/common_utils.h"
#include "utils/key_board_utils.h"

#include <QDateTime>
#include <QPointer>

namespace {
// The rows' type codes with their labels and whether their amounts read negative.
struct TypeLabel {
    QLatin1StringView code;
    // A message key, not a text: it is translated at each lookup, which lets the table be
    // constant.
    const char *key;
    // True for a cancelled recharge and a consumption refund; cancelRefund stays positive.
    bool negative;
};
// One entry gives a type both its label and its sign. A code missing here shows as "--" with
// positive amounts.
constexpr TypeLabel kTypeLabels[] = {
    {MemberTransactionType::recharge, "vip_recharge", false},
    {MemberTransactionType::consumption, "vip_consumption", false},
    {MemberTransactionType::rechargeCancellation, "vip_rechargeCancellation", true},
    {MemberTransactionType::consumptionRefund, "vip_consumptionRefund", true},
    {MemberTransactionType::cancelRefund, "vip_cancelRefund", false},
    {MemberTransactionType::memberImport, "vip_memberImport", false},
};

// The pointer leads into the constant table, so it stays valid. It is null for an absent or
// unlisted code, and callers must test for that.
const TypeLabel *labelOf(const std::optional<QString> &code)
{
    if (!code)
        return nullptr;
    for (const TypeLabel &label : kTypeLabels)
        if (*code == label.code)
            return &label;
    return nullptr;
}
} // namespace

// The controllers are children of this object and are deleted with it. The time kind starts as
// trading time here, not in onInit.
VipManagerTransactionsLogic::VipManagerTransactionsLogic(QObject *parent)
    : QObject(parent), _searchController(new TextEditingController(this)),
      _keyTypeController(new SelectedMenuController(this)), _keyTypeTimeController(new SelectedMenuController(this)),
      _typeMenuController(new SelectedMenuController(this)), _paymentMenuController(new SelectedMenuController(this)),
      _controlHelp(new JRefresherControlHelp(this)), _queryTimeType(OrderQueryTimeTypes::orderTime)
{
    _controlHelp->setPageSize(pageSize);
}

void VipManagerTransactionsLogic::registerType()
{
    ControllerRegistry::registerOnce<VipManagerTransactionsLogic, ControllerRegistry::Start::withOnInit>();
}

VipManagerTransactionsLogic *VipManagerTransactionsLogic::to()
{
    return findPageController<VipManagerTransactionsLogic>();
}

// Both ends are texts that _filters() and getSelectTime() later cut by position, so they must keep
// their shape: a day of ten characters, a blank, then the time with seconds.
void VipManagerTransactionsLogic::_todayRange()
{
    const QString today = CommonUtils::getDayStrByStep(0);
    _star = today + QStringLiteral(" 00:00:00");
    _end = today + QStringLiteral(" 23:59:59");
}

// Entry 0 is a made-up one standing for every kind, and _filters() relies on that position.
// Without a shop list it remains the only entry.
void VipManagerTransactionsLogic::_buildPaymentTypes()
{
    PayTypeInfo all;
    all.cashierShow = QString(Flag::yes);
    all.paymentName = Messages::text("vip_all_payment_types");
    // Assigned, not appended, so building the list again starts afresh.
    _paymentTypes = {all};
    const CommonDataManager::PayTypeListPtr shop = CommonDataManager::instance().shopPaymentList();
    if (!shop)
        return;
    for (const std::shared_ptr<PayTypeInfo> &method : *shop) {
        if (!method)
            continue;
        // The request filters by name, so a second method of the same name would ask for the same
        // rows; the first one is kept. Methods without a name count as equal to each other too.
        const bool known = std::any_of(_paymentTypes.cbegin(), _paymentTypes.cend(), [&](const PayTypeInfo &entry) {
            return entry.paymentName == method->paymentName;
        });
        if (!known)
            _paymentTypes << *method;
    }
}

void VipManagerTransactionsLogic::onInit()
{
    _keyType = phone;
    // Must come before the two requests below, which read the range as they start.
    _todayRange();
    orderStatistic();
    _buildPaymentTypes();
    _paymentIndex = 0;
    fetchApi(true);
}

// Takes a snapshot of the current choices for one request. Fields left unset stay absent, which
// differs from being empty.
VipManagerTransactionsLogic::Filters VipManagerTransactionsLogic::_filters() const
{
    Filters f;
    const QString text = _searchController->text();
    // The text goes into exactly one of the four fields and the other three stay absent. An empty
    // search box still sets its field, to an empty string.
    const int key = std::clamp(_keyType, int(phone), int(orderNumber));
    (key == phone ? f.memberTel : key == memberName ? f.memberName : key == cardNumber ? f.cardNo : f.orderId) = text;
    // A business date has no time of day, so only the first ten characters are sent; the stored
    // range keeps its hours.
    const bool byDate = _queryTimeType == OrderQueryTimeTypes::businessDate;
    f.start = byDate ? _star.left(10) : _star;
    f.end = byDate ? _end.left(10) : _end;
    // The first entry is every payment kind: no name goes.
    if (_paymentIndex > 0 && _paymentIndex < _paymentTypes.size())
        f.paymentName = _paymentTypes.at(_paymentIndex).paymentName;
    f.queryTimeType = _queryTimeType;
    f.type = vipManagerTransactionsTypeValue(_transactionType);
    return f;
}

void VipManagerTransactionsLogic::fetchApi(bool isRefresh) { VipRows::detach(runFetch(isRefresh)); }

QCoro::Task<> VipManagerTransactionsLogic::runFetch(bool isRefresh)
{
    QPointer<VipManagerTransactionsLogic> self(this);
    // Numbered before the first wait, so the order of the calls decides which load is current, not
    // the order of the answers.
    const quint64 sequence = _pages.begin(isRefresh);
    co_await _controlHelp->requestData(isRefresh);
    if (!self)
        co_return;
    const Filters f = _filters();
    // Read only after requestData has ended, since that call is told whether this is a refresh or
    // a next page.
    const qint64 pageNum = _controlHelp->pageNum();
    const qint64 size = _controlHelp->pageSize();
    const std::optional<qint64> type = f.type;
    NetResult<PageAllOrderEntity> reply = co_await MemberApi::instance().pageAllOrder(
        f.cardNo, f.end, f.memberName, f.memberTel, f.orderId, pageNum, size, f.paymentName, f.queryTimeType, f.start,
        type);
    if (!self)
        co_return;
    // Handed to landPage to store the page. It answers no value, with the list untouched, when the
    // reply carries no data, and otherwise the total. Capturing `this` relies on the check just
    // above, with no wait in between.
    const auto take = [this, isRefresh](const PageAllOrderEntity &entity) -> std::optional<int> {
        const std::optional<PageAllOrderEntityData> &data = entity.data;
        if (!data)
            return std::nullopt;
        // Cleared only once an answer with data is there, so the old rows stay visible during a
        // refresh and after a failed one.
        if (isRefresh)
            _orderList.clear();
        // After a refresh this fills the emptied list; a next page is added behind, so 20 rows and
        // 20 more make 40. Absent items add nothing.
        if (data->items)
            _orderList.append(*data->items);
        return PageTotal::of(data->total);
    };
    if (VipRows::landPage(_pages, sequence, isRefresh, reply, *_controlHelp, QStringLiteral("pageAllOrder"), take))
        Q_EMIT updated();
}

void VipManagerTransactionsLogic::orderStatistic() { VipRows::detach(runOrderStatistic()); }

QCoro::Task<> VipManagerTransactionsLogic::runOrderStatistic()
{
    QPointer<VipManagerTransactionsLogic> self(this);
    // Two quick queries take 1 and 2. When the answer to 1 arrives, the counter stands at 2 and
    // that answer is dropped, whichever comes first.
    const quint64 sequence = ++_statisticSequence;
    const Filters f = _filters();
    // The totals request takes the kind as text, while the list request takes it as a number.
    const std::optional<QString> type = QString::number(f.type);
    const std::optional<OrderStatisticEntity> reply = co_await MemberApi::instance().orderStatistic(
        f.end, f.queryTimeType, f.start, f.cardNo, f.memberName, f.memberTel, f.orderId, f.paymentName, type);
    // Totals of older filters never overwrite those of newer ones.
    if (!self || sequence != _statisticSequence || !reply || !reply->data)
        co_return;
    // Reached only with usable data; a failed request leaves the former totals standing.
    _statistic = *reply->data;
    Q_EMIT updated();
}

// Neither request waits for the other, so rows and totals may arrive in either order, each with
// its own updated().
void VipManagerTransactionsLogic::query()
{
    fetchApi(true);
    orderStatistic();
}

void VipManagerTransactionsLogic::changeKeyType(int index)
{
    // Out-of-range positions move to the nearest key: -1 becomes 0 and 7 becomes 3. getHintText
    // depends on this range.
    _keyType = std::clamp(index, int(phone), int(orderNumber));
    Q_EMIT updated();
}

// Stored as text, the form in which it is compared and sent. The range is left as it is and is
// merely cut differently when read.
void VipManagerTransactionsLogic::changequeryTimeType(int code)
{
    _queryTimeType = QString::number(code);
    Q_EMIT updated();
}

void VipManagerTransactionsLogic::changeTransactionsType(int index)
{
    // The position is looked up in the same table that transactionTypeNames lists, so menu and
    // kinds cannot drift apart. A position outside it keeps the current kind, and the query still
    // runs.
    if (index >= 0 && index < int(vipManagerTransactionsTypes.size()))
        _transactionType = vipManagerTransactionsTypes.at(std::size_t(index)).kind;
    query();
    Q_EMIT updated();
}

void VipManagerTransactionsLogic::changePaymentType(int index)
{
    // Positions count the made-up entry 0, as paymentNames does. One outside the list changes
    // nothing and asks for nothing.
    if (index < 0 || index >= _paymentTypes.size())
        return;
    _paymentIndex = index;
    query();
    Q_EMIT updated();
}

// Also the last step of a range pick: it queries at once, so a new start must be in place before
// it is called.
void VipManagerTransactionsLogic::updateEndTime(const QString &end)
{
    _end = end;
    query();
    Q_EMIT updated();
}

void VipManagerTransactionsLogic::pickTime() { VipRows::detach(runPickTime()); }

QCoro::Task<> VipManagerTransactionsLogic::runPickTime()
{
    KeyBoardUtils::closeKeyBoard();
    QPointer<VipManagerTransactionsLogic> self(this);
    const int day = _dayIndex;
    const QString end = _end;
    const QString start = _star;
    // By business date the picker offers dates only.
    const bool byDate = _queryTimeType == OrderQueryTimeTypes::businessDate;
    const int dateType = int(byDate ? DateType::yymmdd : DateType::yymmddhhmmss);
    const std::optional<SelectDateResult> picked = co_await DialogUtils::showCustomDatePicker(day, end, start, dateType);
    // Closing the picker without a choice leaves range and rows as they were.
    if (!self || !picked)
        co_return;
    const SelectDateResult result = *picked;
    // The start goes first because updateEndTime sends the requests right away; set afterwards,
    // they would carry the old start with the new end.
    _star = result.starTimeStr;
    updateEndTime(result.endTimeStr);
    // Not part of the filters, so it may follow the query; it is handed to the picker the next
    // time it opens.
    _dayIndex = result.dayIndex;
}

// Each filter and its menu controller are put back together, so the menus agree with what is
// asked. The time kind's controller is left alone because the time kind itself stays.
void VipManagerTransactionsLogic::resetCondition()
{
    _dayIndex = 0;
    _keyType = phone;
    _todayRange();
    _transactionType = VipManagerTransactionsType::all;
    _paymentIndex = 0;
    _keyTypeController->reset();
    _typeMenuController->reset();
    _paymentMenuController->reset();
    // Must come before query(), since _filters() reads the search text straight from this
    // controller.
    _searchController->clear();
    query();
    Q_EMIT updated();
}

QString VipManagerTransactionsLogic::getSelectTime() const
{
    // Ten characters keep the day alone; sixteen keep hours and minutes, so 23:59:59 shows as
    // 23:59.
    const int length = _queryTimeType == OrderQueryTimeTypes::businessDate ? 10 : 16;
    const auto cut = [length](QString time) { return time.left(length).replace(u'-', u'/'); };
    return cut(_star) + QStringLiteral("~") + cut(_end);
}

QString VipManagerTransactionsLogic::getHintText() const
{
    switch (_keyType) {
    case phone:
        return Messages::text("phoneNumberHint");
    case memberName:
        return Messages::text("vip_memberNameHint");
    case cardNumber:
        return Messages::text("access_input") + Messages::text("vip_real_card_no");
    // Stands for the order number, the only key left, as `_keyType` is kept within the four.
    default:
        return Messages::text("daYinJiLu_enterOrderNumberHint");
    }
}

// The order must match KeyKind, whose values are the positions changeKeyType takes.
QStringList VipManagerTransactionsLogic::keyTypeNames() const
{
    return {Messages::text("phoneNumber"), Messages::text("vip_memberName"), Messages::text("vip_real_card_no"),
            Messages::text("orderNumber")};
}

// A position here is not the code: changequeryTimeType expects 1 for the first and 3 for the
// second.
QStringList VipManagerTransactionsLogic::timeTypeNames() const
{
    return {Messages::text("vip_tradingHours"), Messages::text("businessDate")};
}

QStringList VipManagerTransactionsLogic::transactionTypeNames() const
{
    QStringList names;
    for (const VipManagerTransactionsTypeRow &row : vipManagerTransactionsTypes)
        names << Messages::text(row.menuKey);
    return names;
}

// A method without a name gives an empty text and is not skipped, so positions stay equal to those
// in `_paymentTypes`.
QStringList VipManagerTransactionsLogic::paymentNames() const
{
    QStringList names;
    for (const PayTypeInfo &entry : _paymentTypes)
        names << entry.paymentName.value_or(QString());
    return names;
}

// The six entries come in this order even before an answer, with a missing total counted as 0. The
// key is passed untranslated, unlike the labels of the rows.
QVariantList VipManagerTransactionsLogic::totals() const
{
    const std::pair<const char *, std::optional<qint64>> pairs[] = {
        {"vip_totalRechargeAmount", _statistic.rechargeSumTotal},
        {"vip_totalAmountPaidIn", _statistic.rechargeActualTotal},
        {"vip_totalGiftAmount", _statistic.rechargePresentTotal},
        {"vip_totalConsumptionAmount", _statistic.consumeSumTotal},
        {"vip_totalActualConsumption", _statistic.consumeActualTotal},
        {"vip_totalGiftConsumption", _statistic.consumePresentTotal},
    };
    QVariantList out;
    for (const auto &[key, value] : pairs)
        out << QVariantMap{{QStringLiteral("key"), QString::fromLatin1(key)},
                           {QStringLiteral("value"), IntFormating::currencyFormatWithDef(value.value_or(0))}};
    return out;
}

QString VipManagerTransactionsLogic::getType(const std::optional<QString> &code)
{
    const TypeLabel *label = labelOf(code);
    return label ? Messages::text(label->key) : QStringLiteral("--");
}

bool VipManagerTransactionsLogic::isNegative(const std::optional<QString> &code)
{
    const TypeLabel *label = labelOf(code);
    // An unknown code counts as positive; the null test must come first.
    return label && label->negative;
}

QVariantMap VipManagerTransactionsLogic::cellsOf(const PageAllOrderEntityItems &item)
{
    const bool negative = isNegative(item.type);
    // The sign follows the type, not the number: 500 on a consumption refund reads "-" and then
    // 500 formatted.
    const auto amount = [negative](const std::optional<qint64> &fen) {
        return (negative ? QStringLiteral("-") : QString()) + IntFormating::currencyFormatWithDef(fen);
    };
    const QString phoneText = VipRows::maskedPhone(item.countryDialCode, item.memberTel);
    const QString created = VipRows::localTime(item.createTime);
    // An absent payment name shows as "--", but an empty one stays empty here, unlike in the
    // drawer.
    return {{QStringLiteral("orderId"), item.orderId.value_or(QString())},
            {QStringLiteral("phone"), phoneText},
            {QStringLiteral("name"), item.memberName.value_or(QString())},
            {QStringLiteral("type"), getType(item.type)},
            {QStringLiteral("payment"), item.paymentName.value_or(QStringLiteral("--"))},
            {QStringLiteral("sum"), amount(item.sum)},
            {QStringLiteral("actual"), amount(item.actual)},
            {QStringLiteral("present"), amount(item.present)},
            {QStringLiteral("shop"), item.shopName.value_or(QString())},
            {QStringLiteral("time"), created},
            {QStringLiteral("negative"), negative}};
}

// Converts the whole loaded list on each read, so its cost grows with the pages loaded. The order
// matches `_orderList`, which lets openDetails take a row's position.
QVariantList VipManagerTransactionsLogic::rows() const
{
    QVariantList out;
    out.reserve(_orderList.size());
    for (const PageAllOrderEntityItems &item : _orderList)
        out << cellsOf(item);
    return out;
}

#include "moc_vip_manager_transactions_logic.cpp"
