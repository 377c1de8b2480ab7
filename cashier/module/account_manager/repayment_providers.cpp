/*
 * Builds and sends a customer's credit repayment. The bill list supplies the open bills; ticking
 * them stores ids and amounts in PayStyleSelectProvider, whose acount() turns them into the total
 * and, less the reduction, the amount to pay. creditRepayment then sends a copy of that state,
 * keeps a record of the money action around the request and maps the answer to an outcome. The
 * three providers are single objects that reach one another through the free functions at the end,
 * and initData must come first for a new customer, since ticks and amounts stay otherwise.
 */
#include "module/account_manager/repayment_providers.h"

#include "intl/messages.h"
#include "module/account_manager/kept_for_the_run.h"
#include "net/repository/credit_api.h"
#include "pub/constants/payment_kinds.h"
#include "pub/entity/codes/pay_status.h"
#include "pub/ext/string_ext.h"
#include "module/payment_recovery/money_action_guard.h"
#include "pub/service/money_action_book.h"
#include "utils/app_toast.h"

#include <QQmlEngine>
#include <QRegularExpression>

namespace {

// How the repayment is taken ("cashierType"): recorded as cash, or charged to a payment code.
namespace RepaymentCashierType {
inline constexpr QLatin1StringView cash{"1"};
inline constexpr QLatin1StringView scan{"2"};
} // namespace RepaymentCashierType

// The dialog lists consumption bills that are still open.
inline constexpr QLatin1StringView consumptionBills{"1"};
inline constexpr QLatin1StringView openBills{"2"};

// Text that toInt cannot read counts as 0 fen.
qint64 fenOf(const QString &text) { return StringExt::toInt(text).value_or(0); }

// The order of the tests matters: an answer with no status at all counts as done, and a status
// that is neither paid nor waiting falls through to failed, known or not.
RepaymentOutcome outcomeOf(const CreditRepaymentAnswer &answer)
{
    if (!answer.answered)
        return RepaymentOutcome::failed;
    if (!answer.payStatus || *answer.payStatus == PayStatus::paid)
        return RepaymentOutcome::done;
    if (PayStatus::isWaiting(*answer.payStatus))
        return RepaymentOutcome::inProgress;
    return RepaymentOutcome::failed;
}
} // namespace

// ---- PayStyleSelectProvider ----

PayStyleSelectProvider &PayStyleSelectProvider::instance()
{
    // A heap object that is never deleted, so no destructor runs at program exit while QML or
    // another provider may still refer to it.
    static PayStyleSelectProvider *provider = new PayStyleSelectProvider;
    return keptForTheRun(provider);
}

void PayStyleSelectProvider::initData(const QString &creditUserId)
{
    _state = RepaymentState();
    _tickedAmounts.clear();
    _state.creditUserId = creditUserId;
    Q_EMIT stateChanged();
}

void PayStyleSelectProvider::changeSelectPayType(const PayTypeInfo &payType)
{
    _state.selectedPayType = payType;
    Q_EMIT stateChanged();
}

// Works on the digits as text. "12.349" gives units 12 and decimals "34900" cut to "34", so 1234
// fen; ".5" gives 50 and an empty field gives 0. A sign or a letter does not match and gives 0
// too.
qint64 PayStyleSelectProvider::centsOf(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^(\\d*)(?:\\.(\\d*))?$"));
    const QRegularExpressionMatch match = number.match(text.trimmed());
    if (!match.hasMatch())
        return 0;
    const QString units = match.captured(1);
    // Two decimals at most count; the rest is cut off, never rounded.
    const QString cents = (match.captured(2) + QStringLiteral("00")).left(2);
    bool ok = false;
    const qint64 whole = units.isEmpty() ? 0 : units.toLongLong(&ok);
    // Keeps whole * 100 plus the cents within qint64; a number too long to read or to multiply
    // counts as 0.
    if (!units.isEmpty() && (!ok || whole > std::numeric_limits<qint64>::max() / 100 - 1))
        return 0;
    return whole * 100 + cents.toLongLong();
}

// With 5000 fen ticked, "12.5" stores 1250 and leaves 3750 to pay. A reduction of "60" (6000 fen)
// gives -1000: the amount to pay becomes 0 and a toast tells the cashier, while the entered
// reduction stays stored.
void PayStyleSelectProvider::changeDiscount(const QString &text)
{
    _state.discountAmount = QString::number(centsOf(text));
    const qint64 rest = fenOf(_state.totalAmount) - fenOf(_state.discountAmount);
    if (rest < 0) {
        _state.repayAmount = QStringLiteral("0");
        ToastPosition top;
        top.align = ToastPosition::Align::top;
        AppToast::showToast(Messages::text("reduce_amount_error"), top);
    } else {
        _state.repayAmount = QString::number(rest);
    }
    Q_EMIT stateChanged();
}

void PayStyleSelectProvider::_tick(const CreditList &bill)
{
    const QString id = bill.creditOrderId.value_or(QString());
    // A bill listed twice (a page that shifted while the next one loaded) is still one bill: its
    // id is sent once and its amount counted once.
    if (_state.creditOrderIdList.contains(id))
        return;
    _state.creditOrderIdList << id;
    _tickedAmounts.insert(id, bill.remainRepaidAmount.value_or(0));
}

// Ticking takes the amount from the loaded list, so an id that is not in it ticks nothing;
// unticking needs just the id and works even after the list has changed.
void PayStyleSelectProvider::setOrderId(const QString &creditOrderId)
{
    const QList<CreditList> &bills = repaymentManagerDetailListProvider().state();
    if (_state.creditOrderIdList.contains(creditOrderId)) {
        _state.creditOrderIdList.removeAll(creditOrderId);
        _tickedAmounts.remove(creditOrderId);
    } else {
        for (const CreditList &bill : bills)
            if (bill.creditOrderId.value_or(QString()) == creditOrderId) {
                _tick(bill);
                break;
            }
    }
    _state.isSelectAll = _state.creditOrderIdList.size() == bills.size();
    acount();
}

// Ticks what is loaded at this moment: bills of pages loaded later are not added by themselves.
// The old ticks go first, so the ids follow the order of the list.
void PayStyleSelectProvider::setIsSelectAll()
{
    _state.isSelectAll = !_state.isSelectAll;
    _state.creditOrderIdList.clear();
    _tickedAmounts.clear();
    if (_state.isSelectAll)
        for (const CreditList &bill : repaymentManagerDetailListProvider().state())
            _tick(bill);
    acount();
}

void PayStyleSelectProvider::clearTicks()
{
    _state.creditOrderIdList.clear();
    _tickedAmounts.clear();
    _state.isSelectAll = false;
    acount();
}

// Must follow a change of the ticks. The total is summed from the stored amounts rather than from
// the list, and a reduction above it gives 0 to pay, here without a toast.
void PayStyleSelectProvider::acount()
{
    qint64 total = 0;
    for (const QString &id : std::as_const(_state.creditOrderIdList))
        total += _tickedAmounts.value(id, 0);
    _state.totalAmount = QString::number(total);
    const qint64 rest = total - fenOf(_state.discountAmount);
    _state.repayAmount = rest < 0 ? QStringLiteral("0") : QString::number(rest);
    Q_EMIT stateChanged();
}

QCoro::Task<RepaymentOutcome> PayStyleSelectProvider::creditRepayment(std::optional<QString> authCode)
{
    // The state as confirmed: what is sent does not change while the request runs.
    const RepaymentState sent = _state;
    const PayTypeInfo method = sent.selectedPayType.value_or(PayTypeInfo());
    const ServerArea::Text cashierType =
        QString(method.paymentType == PaymentType::cash ? RepaymentCashierType::cash : RepaymentCashierType::scan);
    const ServerArea::Text code = authCode;
    const ServerArea::Text userId = sent.creditUserId;
    const ServerArea::Text discount = sent.discountAmount;
    const ServerArea::Text repay = sent.repayAmount;
    const ServerArea::Text total = sent.totalAmount;
    // Kept before it leaves: a program killed before the answer tells the manager after the next
    // login what the server shows of this customer.
    const MoneyAction kept =
        MoneyActionBook::action(MoneyAction::Kind::repayment, sent.creditUserId, fenOf(sent.repayAmount));
    // When the guard refuses, nothing has been sent.
    if (!co_await money_action_guard::begin(kept))
        co_return RepaymentOutcome::failed;
    const CreditRepaymentAnswer answer =
        co_await CreditApi::instance().creditRepayment(code, cashierType, sent.creditOrderIdList, userId,
                                                       discount, repay, method.id, method.paymentName, total);
    const RepaymentOutcome outcome = outcomeOf(answer);
    // A repayment the server still waits for has no outcome yet: it stays kept, and the next login
    // shows what the server has of the customer then.
    // A status the program does not know may be a success.
    const bool unknownStatus = answer.answered && answer.payStatus && *answer.payStatus != PayStatus::paid
                               && !PayStatus::isWaiting(*answer.payStatus)
                               && !PayStatus::isFailedOrClosed(*answer.payStatus);
    // end() also gets the error and the unknown-status mark, because outcomeOf reports a failed
    // request and an unknown status alike as failed.
    if (outcome != RepaymentOutcome::inProgress)
        co_await money_action_guard::end(kept, answer.error, unknownStatus);
    co_return outcome;
}

// ---- RepaymentManagerSelectProvider ----

RepaymentManagerSelectProvider &RepaymentManagerSelectProvider::instance()
{
    static RepaymentManagerSelectProvider *provider = new RepaymentManagerSelectProvider;
    return keptForTheRun(provider);
}

void RepaymentManagerSelectProvider::setreditUserId(const QString &creditUserId)
{
    _state.creditUserId = creditUserId;
    Q_EMIT stateChanged();
}

void RepaymentManagerSelectProvider::initData()
{
    _state.startTime.reset();
    _state.endTime.reset();
    _state.type.reset();
    _state.status.reset();
    _state.dayIndex = 0;
    Q_EMIT stateChanged();
}

// ---- RepaymentManagerDetailListProvider ----

RepaymentManagerDetailListProvider &RepaymentManagerDetailListProvider::instance()
{
    static RepaymentManagerDetailListProvider *provider = new RepaymentManagerDetailListProvider;
    return keptForTheRun(provider);
}

// The type and status set here are the ones that count: getList takes just the two times from the
// filter and the rest from the options.
CreditBillListProvider::Query RepaymentManagerDetailListProvider::query() const
{
    Query next{repaymentManagerSelectProvider().state(), {}};
    next.options.creditUserId = next.filter.creditUserId.value_or(QString());
    next.options.type = QString(consumptionBills);
    next.options.status = QString(openBills);
    return next;
}

PayStyleSelectProvider &payStyleSelectProvider() { return PayStyleSelectProvider::instance(); }
RepaymentManagerSelectProvider &repaymentManagerSelectProvider() { return RepaymentManagerSelectProvider::instance(); }
RepaymentManagerDetailListProvider &repaymentManagerDetailListProvider()
{
    return RepaymentManagerDetailListProvider::instance();
}

#include "moc_repayment_providers.cpp"
