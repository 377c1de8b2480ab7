/*
 * Runs the dialog that waits for a payment's outcome. A timer counts down and, until the last
 * quiet ticks, sends a status query per tick to the dine-in or the pay-first service. Replies
 * arrive independently of the ticks, so paid, not paid and timed out all compete for _takeOutcome,
 * and the first one wins. The winner stops the timer, updates the open checkout through its port
 * and closes the dialog, or opens the time-out or failure dialog. An index in the inputs means
 * that an existing payment row is handled; without it a new row is added.
 */
#include "pub/widget/dialog/pay/wait_payment_dialog_state.h"

#include "pub/constants/reply_codes.h"
#include "pub/entity/codes/pay_status.h"
#include "pub/service/pending_payment_book.h"
#include "intl/messages.h"
#include "net/repository/dine_in_checkout_api.h"
#include "net/repository/pay_first_order_api.h"
#include "pub/log/log_work.h"
#include "pub/log/unset_seam_log.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/dialogs_qml.h"
#include "pub/widget/dialog/pay/checkout_ports.h"
#include "pub/widget/dialog/pay/dialog_values.h"
#include "pub/widget/dialog/pay/pay_dialogs.h"
#include "pub/widget/dialog/pay/unresolved_payment.h"
#include "utils/app_toast.h"
#include "pub/entity/order/query_pay_status_entity.h"

namespace {

using DialogValues::optionalInteger;
using DialogValues::optionalText;

// "2" paid; "3" to "6" final without payment; anything else is still pending.
bool isPaid(const std::optional<QString> &status) { return status == PayStatus::paid; }
// An answer without a status is not a failure; it counts as pending and the wait goes on.
bool isFailed(const std::optional<QString> &status)
{
    return status && PayStatus::isFailedOrClosed(*status);
}

void payLog(const QString &text) { LogWork::writeLog(text, LogErrorType::payLog); }

// Returns null after logging when no such checkout is open, so callers test the port before use.
AdvanceBillPort *advancePort()
{
    AdvanceBillPort *port = CheckoutPorts::advanceBill();
    if (!port)
        LogWork::writeLog(QStringLiteral("pay-first checkout is not open"), LogErrorType::payLog);
    return port;
}

QuickMealCheckoutPort *quickPort()
{
    QuickMealCheckoutPort *port = CheckoutPorts::quickMealCheckout();
    if (!port)
        UnsetSeamLog::once(QStringLiteral("QuickMealCheckoutPort"));
    return port;
}

} // namespace

// ---- inputs ----

WaitPaymentInputs WaitPaymentInputs::fromValues(BusinessModel model, const QVariantMap &values)
{
    WaitPaymentInputs in;
    in.model = model;
    in.amount = optionalInteger(values.value(QStringLiteral("amount")));
    in.busiOrderId = values.value(QStringLiteral("busiOrderId")).toString();
    in.paymentName = values.value(QStringLiteral("paymentName")).toString();
    in.requestPayId = values.value(QStringLiteral("requestPayId")).toString();
    in.payId = optionalText(values.value(QStringLiteral("payId")));
    // Left unset when missing, since its presence alone decides between changing an existing row
    // and adding a new one; a default of 0 would point at the first row.
    if (const auto index = optionalInteger(values.value(QStringLiteral("index"))))
        in.index = static_cast<int>(*index);
    in.isFromQuickMeal = values.value(QStringLiteral("isFromQuickMeal")).toBool();
    return in;
}

// Counterpart of fromValues. Unset optional values are left out and so read back as unset. The
// model is not among the values and has to be passed on separately.
QVariantMap WaitPaymentInputs::toValues() const
{
    QVariantMap values{{QStringLiteral("busiOrderId"), busiOrderId},
                       {QStringLiteral("paymentName"), paymentName},
                       {QStringLiteral("requestPayId"), requestPayId}};
    if (amount)
        values.insert(QStringLiteral("amount"), *amount);
    if (payId)
        values.insert(QStringLiteral("payId"), *payId);
    if (index)
        values.insert(QStringLiteral("index"), *index);
    // Left out for dine-in, where fromValues then reads it as false.
    if (model == BusinessModel::advancePay)
        values.insert(QStringLiteral("isFromQuickMeal"), isFromQuickMeal);
    return values;
}

// ---- the checkout side of a pay-first payment ----

namespace AdvancePayOutcome {

// Empty when the checkout is not open; _tick then sends no query but goes on counting.
QString busiOrderId(bool quickMeal)
{
    if (quickMeal) {
        QuickMealCheckoutPort *port = quickPort();
        return port ? port->busiOrderId() : QString();
    }
    AdvanceBillPort *port = advancePort();
    return port ? port->busiOrderId() : QString();
}

// Without an open checkout the answer is false and not true, so _advanceNotPaid does not close an
// order whose payment list it cannot see.
bool payListIsEmpty(bool quickMeal)
{
    if (quickMeal) {
        QuickMealCheckoutPort *port = quickPort();
        return port && port->payListIsEmpty();
    }
    AdvanceBillPort *port = advancePort();
    return port && port->payListIsEmpty();
}

bool isCancelPayment(bool quickMeal)
{
    if (quickMeal) {
        QuickMealCheckoutPort *port = quickPort();
        return port && port->isCancelPayment();
    }
    AdvanceBillPort *port = advancePort();
    return port && port->isCancelPayment();
}

void setCancelPayment(bool quickMeal, bool cancelling)
{
    if (quickMeal) {
        if (QuickMealCheckoutPort *port = quickPort())
            port->setCancelPayment(cancelling);
    } else if (AdvanceBillPort *port = advancePort()) {
        port->setCancelPayment(cancelling);
    }
}

bool isFinishingOrder(bool quickMeal)
{
    if (quickMeal) {
        QuickMealCheckoutPort *port = quickPort();
        return port && port->isFinishingOrder();
    }
    AdvanceBillPort *port = advancePort();
    return port && port->isFinishingOrder();
}

void removePayListByPayId(bool quickMeal, const QString &payId)
{
    if (quickMeal) {
        if (QuickMealCheckoutPort *port = quickPort())
            port->removePayListByPayId(payId);
    } else if (AdvanceBillPort *port = advancePort()) {
        port->removePayListByPayId(payId);
    }
}

// The order id is taken by value, because a reference could outlive the caller's string while the
// server is awaited. The checkout's id is cleared after the request has ended, not before.
QCoro::Task<> closeAndForgetOrder(bool quickMeal, QString busiOrderId)
{
    co_await PayFirstOrderApi::instance().closeOrder(busiOrderId);
    // Looked up again: the checkout may have closed while the order was being closed.
    if (quickMeal) {
        if (QuickMealCheckoutPort *port = quickPort())
            port->setBusiOrderId(QString());
    } else if (AdvanceBillPort *port = advancePort()) {
        port->updateBusiOrderId(QString());
    }
}

} // namespace AdvancePayOutcome

// ---- the wait dialog ----

WaitPaymentDialogState::WaitPaymentDialogState(QObject *parent)
    : QObject(parent)
{
    _timer.setInterval(tickMs);
    connect(&_timer, &AppTimer::timeout, this, &WaitPaymentDialogState::_tick);
}

WaitPaymentDialogState::~WaitPaymentDialogState() { dispose(); }

void WaitPaymentDialogState::start(QQuickItem *view, const QString &model, const QVariantMap &values)
{
    _view = view;
    // Any text other than "afterPay" is treated as pay-first.
    const BusinessModel m = model == QLatin1String("afterPay") ? BusinessModel::afterPay : BusinessModel::advancePay;
    initState(WaitPaymentInputs::fromValues(m, values));
}

void WaitPaymentDialogState::initState(WaitPaymentInputs inputs, DialogHandle handle)
{
    // A second call changes nothing, so a running countdown and its inputs cannot be replaced.
    if (_started)
        return;
    _started = true;
    _in = std::move(inputs);
    _handle = handle;
    // Begins with the id the dialog was opened with, if any, and is replaced when an answer names
    // the payment.
    _currentPayId = _in.payId;
    _startMs = AppClock::now().toMSecsSinceEpoch();
    startQueryOrder();
}

void WaitPaymentDialogState::startQueryOrder()
{
    _setCounter(startCount);
    _timer.start();
}

void WaitPaymentDialogState::dispose()
{
    _timer.stop();
    // Stopping the timer does not stop queries already sent; this flag makes their late replies
    // drop out.
    _outcomeTaken = true;
}

void WaitPaymentDialogState::_setCounter(int value)
{
    if (_counter == value)
        return;
    _counter = value;
    Q_EMIT counterChanged();
}

void WaitPaymentDialogState::_tick()
{
    if (_outcomeTaken)
        return;
    // Tested before the decrement, so the counter is seen at 0 for one full tick before the
    // time-out.
    if (_counter <= 0) {
        _timeOut();
        return;
    }
    _setCounter(_counter - 1);
    // The last query leaves at lastQuietCount + 1. The ticks from lastQuietCount down to 0 send
    // nothing and leave time for replies still on their way.
    if (_counter <= lastQuietCount)
        return;
    // A query is not awaited: its reply is handled whenever it arrives.
    if (_in.model == BusinessModel::afterPay) {
        _queryPayResult(_currentPayId);
        return;
    }
    // The order id is the checkout's own at this moment, not the one the dialog was opened with.
    const QString orderId = AdvancePayOutcome::busiOrderId(_in.isFromQuickMeal);
    if (!orderId.isEmpty())
        _queryPayStatus(orderId);
}

// Gate for the one outcome of the dialog. Callers must pass it before they touch the checkout or
// open another dialog; otherwise two replies to successive queries could both add the payment.
bool WaitPaymentDialogState::_takeOutcome()
{
    if (_outcomeTaken)
        return false;
    _outcomeTaken = true;
    _timer.stop();
    _setCounter(startCount);
    return true;
}

// Uses the handle from initState when it is valid, else the one looked up from the view.
void WaitPaymentDialogState::_close()
{
    DialogHandle handle = _handle;
    if (!handle.isValid() && _view)
        handle = DialogsQml::handleOf(_view);
    handle.close();
}

void WaitPaymentDialogState::_timeOut()
{
    if (!_takeOutcome())
        return;
    // The inputs of the next dialog are gathered before _close, as closing may end this object's
    // life.
    PayDialogs::QueryTimeoutInputs timeout;
    timeout.busiOrderId = _in.busiOrderId;
    timeout.model = _in.model == BusinessModel::afterPay ? QStringLiteral("afterPay") : QStringLiteral("advancePay");
    timeout.paymentName = _in.paymentName;
    timeout.requestPayId = _in.requestPayId;
    if (_in.index)
        timeout.index = *_in.index;
    // The id known last is handed on, so the time-out dialog can name the payment even when this
    // one was opened without an id.
    if (_currentPayId)
        timeout.payId = *_currentPayId;
    if (_in.model == BusinessModel::advancePay) {
        if (_in.amount)
            timeout.amount = QVariant::fromValue(*_in.amount);
        timeout.isFromQuickMeal = _in.isFromQuickMeal;
    }
    _close();
    DialogUtils::present(PayDialogs::queryTimeout, timeout);
}

QCoro::Task<> WaitPaymentDialogState::_queryPayStatus(QString busiOrderId)
{
    QPointer<WaitPaymentDialogState> self(this);
    const std::optional<QString> payId = _in.payId;
    const QString requestPayId = _in.requestPayId;
    auto reply = co_await PayFirstOrderApi::instance().queryPayStatus(busiOrderId, payId, requestPayId);
    // One outcome per dialog: replies after it, or after the dialog closed, are dropped.
    if (!self || _outcomeTaken)
        co_return;
    // The test with the counter holds only until the next tick. If the error comes later, the
    // counter is already lower and the dialog runs on to its time-out.
    if (!reply) {
        // The answer to the last query of the cycle that the payment is unknown counts as not paid.
        if (reply.error().retCode == ReplyCode::payStatusQueryFailed && _counter == lastQuietCount + 1)
            co_await _advanceNotPaid();
        // Other errors decide nothing: a later tick asks again or the countdown ends.
        co_return;
    }
    const std::optional<QueryPayStatusDetail> detail =
        reply->has_value() ? (*reply)->detail : std::optional<QueryPayStatusDetail>();
    // An answer that names no payment keeps the id known so far (a lost reply's payment is named
    // only by a later answer, and the time-out's cancel needs it).
    if (detail && detail->payId && !detail->payId->isEmpty())
        _currentPayId = detail->payId;
    const std::optional<QString> status = detail ? detail->payStatus : std::nullopt;
    // The payment has its outcome: a restart need not ask about it.
    if (isFailed(status) || isPaid(status))
        PendingPaymentBook::forget(requestPayId);
    if (isFailed(status)) {
        // Nothing of this object may be used after this await, because _advanceNotPaid closes the
        // dialog and may outlive it.
        co_await _advanceNotPaid();
        co_return;
    }
    // The order of the tests matters: a pending answer returns before _takeOutcome and so leaves
    // the outcome open for a later reply.
    if (!isPaid(status) || !_takeOutcome())
        co_return;
    const bool quick = _in.isFromQuickMeal;
    // A refund of this payment is running: it is not added.
    if (AdvancePayOutcome::isCancelPayment(quick)) {
        _close();
        co_return;
    }
    AppToast::showToastCenter(Messages::text(QStringLiteral("paySuccess")));
    PayRowsInfo row;
    row.paymentName = _in.paymentName;
    row.payId = _currentPayId.value_or(QString());
    row.busiOrderId = _in.busiOrderId;
    // detail is set here: status was read from it, and without it the paid test above would have
    // returned.
    row.amount = detail->amount;
    row.status = QStringLiteral("2");
    row.payType = detail->payType;
    // An added row gets the server's amount as its payAmount too; a row that is replaced goes
    // without it.
    if (!_in.index)
        row.payAmount = detail->amount;
    if (quick) {
        if (QuickMealCheckoutPort *port = quickPort()) {
            if (_in.index)
                port->updatePayListByIndex(row);
            else
                port->addPayList(row);
            // Announces the amount the dialog was opened with, while the type and the name id come
            // from the server.
            port->voicePayPlay(_in.amount, detail->payType, detail->paymentNameId);
        }
    } else if (AdvanceBillPort *port = advancePort()) {
        if (_in.index)
            port->setPayListByIndex(row);
        else
            port->addPayList(row);
        port->voicePayPlay(_in.amount, detail->payType, detail->paymentNameId);
    }
    _close();
}

// Shared end of a failed or closed payment and of the unknown payment at the last query.
QCoro::Task<> WaitPaymentDialogState::_advanceNotPaid()
{
    if (!_takeOutcome())
        co_return;
    QPointer<WaitPaymentDialogState> self(this);
    // A copy, because closing the order below takes a server call during which the dialog may be
    // destroyed; the code after it reads this copy.
    const WaitPaymentInputs in = _in;
    // The first payment of the order failed: the order is closed and forgotten.
    if (AdvancePayOutcome::payListIsEmpty(in.isFromQuickMeal))
        co_await AdvancePayOutcome::closeAndForgetOrder(in.isFromQuickMeal, in.busiOrderId);
    // Only the closing depends on this object. The failure dialog or the removal of the row
    // follows even when it is gone.
    if (self)
        _close();
    if (!in.index) {
        PayDialogs::PayFailedInputs args;
        args.reason = QString();
        DialogUtils::present(PayDialogs::payFailed, args);
    } else {
        // The row is looked up by the id the dialog was opened with; without one an empty id is
        // passed.
        AdvancePayOutcome::removePayListByPayId(in.isFromQuickMeal, in.payId.value_or(QString()));
    }
}

// Unlike the pay-first query, this one sends the id learned from earlier answers. The id comes by
// value because _currentPayId can change while the request runs.
QCoro::Task<> WaitPaymentDialogState::_queryPayResult(std::optional<QString> payId)
{
    QPointer<WaitPaymentDialogState> self(this);
    const QString busiOrderId = _in.busiOrderId;
    const QString requestPayId = _in.requestPayId;
    auto reply = co_await DineInCheckoutApi::instance().queryPayResult(busiOrderId, payId, requestPayId);
    if (!self || _outcomeTaken)
        co_return;
    payLog(QStringLiteral("查询支付状态(调用queryPayStatus)，开始时间：") + QString::number(_startMs));
    // An error leaves the payment pending here, even on the last query; the countdown then ends in
    // the time-out dialog.
    if (!reply)
        co_return;
    std::optional<PayRowsInfo> row;
    if (reply->has_value() && (*reply)->is_object()) {
        const auto it = (*reply)->find("payResponse");
        // If "payResponse" is missing, is not an object or cannot be read, row stays empty, the
        // status is unset and the answer counts as pending.
        if (it != (*reply)->end() && it->is_object()) {
            if (auto read = PayRowsInfo::fromJson(*it))
                row = std::move(*read);
        }
    }
    if (row && !row->paymentName)
        row->paymentName = _in.paymentName;
    // The payment's id as the server names it becomes the one the next questions carry; an answer
    // that names none keeps the id known so far.
    if (row && row->orderPayId && !row->orderPayId->isEmpty())
        _currentPayId = row->orderPayId;
    const std::optional<QString> status = row ? row->payStatus : std::nullopt;
    if (isPaid(status)) {
        // An earlier reply may have ended the wait, so the payment is settled and added only by
        // the one that takes the outcome.
        if (!_takeOutcome())
            co_return;
        UnresolvedPayment::settled(_in.requestPayId, true);
        payLog(QStringLiteral("查询支付成功状态, 总耗时：")
               + QString::number(AppClock::now().toMSecsSinceEpoch() - _startMs));
        AppToast::showToastCenter(Messages::text(QStringLiteral("paySuccess")));
        // Without an open checkout no row is added, but the payment is already settled and the
        // dialog still closes.
        if (AfterAccountCashierPort *port = CheckoutPorts::afterAccountCashier()) {
            if (!_in.index) {
                port->addPayList(*row);
            } else {
                // A split bill reloads its bill before the row is replaced.
                if (port->aaPayBillFlag())
                    port->preOrderInfo();
                port->setPayListByIndex(*_in.index, *row);
            }
            port->voicePayPlay(_in.amount, row->payType, row->paymentNameId);
        }
        _close();
        co_return;
    }
    // A pending status returns at the first test and keeps the timer running; only a failed one
    // goes on to take the outcome.
    if (!isFailed(status) || !_takeOutcome())
        co_return;
    UnresolvedPayment::settled(_in.requestPayId, false);
    // Copied before _close, so that what follows does not depend on this object. With an index the
    // row is removed, and no failure dialog is shown.
    const std::optional<int> index = _in.index;
    _close();
    if (!index) {
        PayDialogs::PayFailedInputs args;
        args.reason = QString();
        DialogUtils::present(PayDialogs::payFailed, args);
    } else if (AfterAccountCashierPort *port = CheckoutPorts::afterAccountCashier()) {
        port->removePayListByIndex(*index);
    }
}

#include "moc_wait_payment_dialog_state.cpp"
