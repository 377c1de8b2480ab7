/*
 * Follows payments whose reply was lost, using the kept entries of PendingPaymentBook and the wait
 * dialogs. A lost payment goes to the open scan dialog by event or to a newly opened wait dialog
 * of its road. Before a new payment, or when a checkout opens, the kept payments of the order are
 * looked up and the last one is queried again. An entry stays in the book until settled removes it
 * by its request id.
 */
#include "pub/widget/dialog/pay/unresolved_payment.h"

#include "intl/messages.h"
#include "pub/constants/reply_codes.h"
#include "pub/entity/order/pay_rows_info.h"
#include "pub/event/event_bus_util.h"
#include "pub/event/wait_scan_pay_dialog_event.h"
#include "pub/log/log_work.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/pay/pay_dialogs.h"
#include "utils/app_toast.h"

#include <memory>

namespace {

void unresolvedLog(const QString &text) { LogWork::writeLog(text, LogErrorType::payLog); }

// Presents the wait dialog without waiting for its result. The amount and the fast food flag go to
// the pay-first dialog alone; the dine-in one gets the order, the payment name and the request id.
void openRoadWaitDialog(BusinessModel model, bool isFromQuickMeal, qint64 amount, const QString &busiOrderId,
                        const QString &paymentName, const QString &requestPayId)
{
    if (model == BusinessModel::afterPay) {
        // Without a payment id: the first answer gives it to the next questions.
        PayDialogs::AfterWaitInputs wait;
        wait.busiOrderId = busiOrderId;
        wait.paymentName = paymentName;
        wait.requestPayId = requestPayId;
        DialogUtils::present(PayDialogs::afterWait, wait);
        return;
    }
    PayDialogs::AdvanceWaitInputs wait;
    wait.amount = amount;
    wait.busiOrderId = busiOrderId;
    wait.paymentName = paymentName;
    wait.requestPayId = requestPayId;
    wait.isFromQuickMeal = isFromQuickMeal;
    DialogUtils::present(PayDialogs::advanceWait, wait);
}

} // namespace

namespace UnresolvedPayment {

bool replyLost(const ErrorEntity &error)
{
    return error.errorType == ErrorType::netConnectError || error.retCode == ReplyCode::parseFailed;
}

// Logged before the branch, so the request id and the transport's reason reach the pay log on
// either way.
void follow(const LostPayment &lost)
{
    unresolvedLog(QStringLiteral("支付应答丢失，按请求号查询支付结果 requestPayId=") + lost.requestPayId
                  + QStringLiteral(" busiOrderId=") + lost.busiOrderId + QStringLiteral(" reason=") + lost.reason);
    if (lost.scanDialogOpen) {
        // The open scan-pay wait dialog asks about the payment at once and then on its schedule.
        WaitScanPayDialogEvent event;
        event.status = WaitScanPayDialogEvent::Status::waiting;
        event.checking = true;
        // The row is shared and const, so those who receive the event can hold the same row
        // without one changing it for another.
        event.row = std::make_shared<const PayRowsInfo>(PayRowsInfo::scanWaiting(
            lost.paymentName, lost.requestPayId, lost.amount, lost.busiOrderId));
        EventBusUtil::fire(std::move(event));
    } else {
        // The road's wait dialog says on its own that the payment is being checked.
        openRoadWaitDialog(lost.model, lost.isFromQuickMeal, lost.amount, lost.busiOrderId, lost.paymentName,
                           lost.requestPayId);
    }
}

void learned(const PayRowsInfo &row)
{
    WaitScanPayDialogEvent event;
    // Marks the event as a row update; no status is set here, unlike in follow.
    event.rowOnly = true;
    event.row = std::make_shared<const PayRowsInfo>(row);
    EventBusUtil::fire(std::move(event));
}

bool mayCancel(const std::optional<QString> &paymentId, const QString &requestPayId)
{
    // A missing id and an empty one count the same: the payment has not been named yet.
    if (paymentId && !paymentId->isEmpty())
        return true;
    unresolvedLog(QStringLiteral("支付结果未知且无支付单号，无法撤销，继续查询 requestPayId=") + requestPayId);
    AppToast::showToastCenter(Messages::text("unresolvedPaymentCannotCancel"));
    return false;
}

// Kept payments are found by their request id, so without one there is nothing to log or to
// remove.
void settled(const QString &requestPayId, bool paid)
{
    if (requestPayId.isEmpty())
        return;
    unresolvedLog((paid ? QStringLiteral("结果未知的支付已查到成功 requestPayId=")
                        : QStringLiteral("结果未知的支付已查到未成功 requestPayId="))
                  + requestPayId);
    PendingPaymentBook::forget(requestPayId);
}

QList<PendingPayment> of(const QString &busiOrderId)
{
    QList<PendingPayment> payments;
    // Without this an empty order id would match kept payments that carry no order id.
    if (busiOrderId.isEmpty())
        return payments;
    for (const PendingPayment &payment : PendingPaymentBook::all())
        if (payment.busiOrderId == busiOrderId)
            payments << payment;
    return payments;
}

// Nothing in the body is awaited, so the answer is ready when the call returns and the refusal
// does not wait for the outcome of the dialog it opens.
QCoro::Task<bool> confirmNewPayment(QString busiOrderId)
{
    const QList<PendingPayment> open = of(busiOrderId);
    if (open.isEmpty())
        co_return true;
    // The payment may have gone through: a second one could charge the customer twice. Nothing
    // new is sent; the road's wait dialog asks about the payment again instead.
    const PendingPayment &last = open.last();
    unresolvedLog(QStringLiteral("订单有结果未知的支付，拒绝新支付并重新查询 busiOrderId=") + busiOrderId
                  + QStringLiteral(" requestPayId=") + last.requestPayId);
    AppToast::showToastCenter(Messages::text("unresolvedPaymentRefused"));
    // The model comes from the road stored with the payment: dine-in gives afterPay, any other
    // road gives advancePay, and quickMeal also sets the fast food flag.
    const BusinessModel model = last.road == PendingPayment::Road::dineIn ? BusinessModel::afterPay : BusinessModel::advancePay;
    openRoadWaitDialog(model, last.road == PendingPayment::Road::quickMeal, last.amount, last.busiOrderId,
                       last.paymentName, last.requestPayId);
    co_return false;
}

// Here the model and the flag come from the checkout that opens, not from the stored road. Earlier
// payments of the order stay in the book, but only the last gets a dialog.
bool showOnReopen(BusinessModel model, bool isFromQuickMeal, const QString &busiOrderId)
{
    const QList<PendingPayment> open = of(busiOrderId);
    if (open.isEmpty())
        return false;
    const PendingPayment &last = open.last();
    unresolvedLog(QStringLiteral("账单有结果未知的支付，重新查询 requestPayId=") + last.requestPayId);
    openRoadWaitDialog(model, isFromQuickMeal, last.amount, last.busiOrderId, last.paymentName, last.requestPayId);
    return true;
}

} // namespace UnresolvedPayment
