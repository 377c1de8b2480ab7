/*
 * Handles the end of a payment that did not plainly succeed: one state lets the cashier resume
 * waiting, cancel or leave after a query timeout, the other words a failure and acknowledges it.
 * Inputs are set first and then copied by each action, so work after a close or a network wait
 * uses the copy. The payment model and the quick-meal flag decide which API and which checkout
 * port are used. A busy flag blocks all three timeout actions while a cancellation is running.
 */
#include "pub/widget/dialog/pay/pay_result_dialog_states.h"
#include "pub/widget/dialog/pay/pay_dialogs.h"
#include "pub/widget/dialog/pay/unresolved_payment.h"

#include "intl/messages.h"
#include "net/repository/dine_in_checkout_api.h"
#include "net/repository/pay_first_order_api.h"
#include "pub/log/log_work.h"
#include "pub/log/unset_seam_log.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/dialogs_qml.h"
#include "pub/widget/dialog/pay/checkout_ports.h"
#include "utils/app_toast.h"

namespace {
// Written before and after each cancel request, so a start entry with no matching result entry
// marks a request that had not returned.
void timeoutPayLog(const QString &text) { LogWork::writeLog(text, LogErrorType::payLog); }
} // namespace

PayQueryTimeoutDialogState::PayQueryTimeoutDialogState(QObject *parent)
    : QObject(parent)
{
}

void PayQueryTimeoutDialogState::start(QQuickItem *view, const QVariantMap &values)
{
    _view = view;
    // Anything other than "afterPay", including a missing value, is taken as advance payment.
    const BusinessModel model = values.value(QStringLiteral("model")).toString() == QLatin1String("afterPay")
        ? BusinessModel::afterPay
        : BusinessModel::advancePay;
    setInputs(WaitPaymentInputs::fromValues(model, values));
}

void PayQueryTimeoutDialogState::setInputs(WaitPaymentInputs inputs, DialogHandle handle)
{
    _in = std::move(inputs);
    _handle = handle;
}

void PayQueryTimeoutDialogState::_close()
{
    // The handle from setInputs is preferred; the view is the fallback when start supplied the
    // inputs.
    DialogHandle handle = _handle;
    if (!handle.isValid() && _view)
        handle = DialogsQml::handleOf(_view);
    handle.close();
}

void PayQueryTimeoutDialogState::_setBusy(bool busy)
{
    if (_busy == busy)
        return;
    _busy = busy;
    Q_EMIT busyChanged();
}

void PayQueryTimeoutDialogState::continueQuery()
{
    if (_busy)
        return;
    // Copied before _close so that the wait dialog can be built without reading this object once
    // its own dialog is closed.
    const WaitPaymentInputs in = _in;
    _close();
    if (in.model == BusinessModel::advancePay) {
        DialogUtils::present(PayDialogs::advanceWait, PayDialogs::AdvanceWaitInputs::from(in));
    } else {
        // The dine-in wait goes on without an amount.
        WaitPaymentInputs after = in;
        after.amount.reset();
        DialogUtils::present(PayDialogs::afterWait, PayDialogs::AfterWaitInputs::from(after));
    }
}

void PayQueryTimeoutDialogState::cancelPay()
{
    if (_busy)
        return;
    // The coroutine runs at once up to its first suspension, so when a request is sent _busy is
    // already set on return and a second tap is stopped by the check above.
    _cancelPay();
}

QCoro::Task<> PayQueryTimeoutDialogState::_cancelPay()
{
    // The dialog may be destroyed while a request is pending; this guarded pointer becomes null
    // then and has to be tested after each wait before any member is used.
    QPointer<PayQueryTimeoutDialogState> self(this);
    const WaitPaymentInputs in = _in;
    const QString payId = in.payId.value_or(QString());
    // A payment no answer has named cannot be taken back: it stays unresolved.
    if (!UnresolvedPayment::mayCancel(in.payId, in.requestPayId))
        co_return;
    if (in.model == BusinessModel::afterPay) {
        _setBusy(true);
        timeoutPayLog(QStringLiteral("发起撤销付款(revokePostOrderPay)"));
        auto revoked = co_await DineInCheckoutApi::instance().revokePostOrderPay(in.payId);
        timeoutPayLog(QStringLiteral("获取撤销付款结果(revokePostOrderPay)"));
        if (!self)
            co_return;
        _setBusy(false);
        // On failure the dialog stays open and is no longer busy, so the cashier can cancel again
        // or resume the query.
        if (!revoked)
            co_return;
        if (in.index) {
            if (AfterAccountCashierPort *port = CheckoutPorts::afterAccountCashier())
                port->removePayListByIndex(*in.index);
        }
        _close();
        co_return;
    }

    const bool quick = in.isFromQuickMeal;
    // An order that is being finished must not lose a payment at the same moment, so the cancel
    // stops here with a toast and no request is sent.
    if (AdvancePayOutcome::isFinishingOrder(quick)) {
        AppToast::showToastCenter(Messages::text(QStringLiteral("finish_order_in_progress_toast")));
        co_return;
    }
    _setBusy(true);
    timeoutPayLog(QStringLiteral("发起撤销付款(cancelPayment)"));
    // The flag brackets the request and is lowered before the result is examined, so it does not
    // stay set after a failed cancel.
    AdvancePayOutcome::setCancelPayment(quick, true);
    auto refunded = co_await PayFirstOrderApi::instance().cancelPayment(in.amount.value_or(0), in.busiOrderId, in.payId);
    AdvancePayOutcome::setCancelPayment(quick, false);
    timeoutPayLog(QStringLiteral("获取撤销付款结果(cancelPayment)"));
    if (self)
        _setBusy(false);
    if (!refunded)
        co_return;
    // The payment list belongs to the checkout, so it is updated even if this dialog has gone.
    // Having an index shows that the payment is listed; the removal itself goes by payment id and
    // does not rely on a position taken before the wait.
    if (in.index)
        AdvancePayOutcome::removePayListByPayId(quick, payId);
    // Started, not awaited: the order id is cleared when the close is answered.
    if (AdvancePayOutcome::payListIsEmpty(quick))
        AdvancePayOutcome::closeAndForgetOrder(quick, in.busiOrderId);
    if (self)
        _close();
}

void PayQueryTimeoutDialogState::closeDialog()
{
    if (_busy)
        return;
    const WaitPaymentInputs in = _in;
    // Leaving cancels nothing. The after-pay checkout reloads its payment list to show where the
    // payment stands, while an advance payment is added as a row unless its index shows that it is
    // already listed.
    if (in.model == BusinessModel::afterPay) {
        if (in.isFromQuickMeal) {
            if (QuickMealCheckoutPort *port = CheckoutPorts::quickMealCheckout())
                port->queryPayList();
            else
                UnsetSeamLog::once(QStringLiteral("QuickMealCheckoutPort"));
        } else if (AfterAccountCashierPort *port = CheckoutPorts::afterAccountCashier()) {
            port->queryPayList();
        }
    } else if (!in.index) {
        // Kept in the pay list as not final, to be queried again or cancelled from there.
        PayRowsInfo row;
        row.paymentName = in.paymentName;
        row.payId = in.payId;
        row.busiOrderId = in.busiOrderId;
        row.amount = in.amount;
        row.requestPayId = in.requestPayId;
        row.payAmount = in.amount;
        if (in.isFromQuickMeal) {
            if (QuickMealCheckoutPort *port = CheckoutPorts::quickMealCheckout())
                port->addNonFinalPayList(row);
            else
                UnsetSeamLog::once(QStringLiteral("QuickMealCheckoutPort"));
        } else if (AdvanceBillPort *port = CheckoutPorts::advanceBill()) {
            port->addNonFinalPayList(row);
        }
    }
    _close();
}

PayFailedDialogState::PayFailedDialogState(QObject *parent)
    : QObject(parent)
{
}

QString PayFailedDialogState::reasonText(const QString &reason, bool isRefresh)
{
    // Trimming serves the test alone, and a known reason is shown as received. A blank reason
    // becomes the general failure text and gets the retry hint even without isRefresh; a known
    // reason gets the hint when isRefresh is set.
    const bool known = !reason.trimmed().isEmpty();
    const QString shown = known ? reason : Messages::text("payFailed");
    return shown + (isRefresh || !known ? Messages::text("pleaseTry") : QString());
}

void PayFailedDialogState::acknowledge(QQuickItem *view, bool isRefresh)
{
    // The refresh is requested before the dialog closes, and goes to the after-account cashier if
    // one is open.
    if (isRefresh) {
        if (AfterAccountCashierPort *port = CheckoutPorts::afterAccountCashier())
            port->preOrderInfo();
    }
    DialogsQml::handleOf(view).close();
}

#include "moc_pay_result_dialog_states.cpp"
