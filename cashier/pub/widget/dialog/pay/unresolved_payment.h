#pragma once

// A payment whose reply never came may still have gone through. Every checkout follows such a
// payment by its request id until its outcome is known: the pay-status wait dialog of its road
// (or, for a scanned code, the scan-pay wait dialog that is already open) asks the server on its
// schedule, while the payment stays in PendingPaymentBook. Until the outcome is known, the bill
// shows it when its checkout opens again, and a new payment of the bill is refused.
// The roads share these steps so that none of them can forget one.

#include "net/error_entity.h"
#include "pub/constants/business_model.h"
#include "pub/service/pending_payment_book.h"

struct PayRowsInfo;

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <optional>

namespace UnresolvedPayment {

// Whether a failed payment request may have reached the server: the connection failed or closed
// before a reply, or no usable reply came. Any other error is the server's refusal.
bool replyLost(const ErrorEntity &error);

// A payment whose reply was lost, as its checkout knows it.
struct LostPayment {
    // afterPay: the dine-in checkout and its split bill; advancePay: the counter and fast food.
    BusinessModel model = BusinessModel::advancePay;
    bool isFromQuickMeal = false;
    // A scanned code whose scan-pay wait dialog is open: that dialog follows the payment.
    bool scanDialogOpen = false;
    qint64 amount = 0;
    QString busiOrderId;
    QString paymentName;
    QString requestPayId;
    // The transport's message, for the pay log: the screen shows no failure for a lost reply.
    QString reason;
};

// Starts following the payment: the wait dialog asks about it by its request id from now on and
// says that its result is being checked. No failure is shown: the payment may well have gone
// through, and a cashier who reads "failed" charges the customer again. A failure shows only when
// the server says so or the wait ends without an answer.
void follow(const LostPayment &lost);

// A status answer named the payment that the open scan-pay wait dialog follows: the dialog's row
// takes the ids, so that its next questions and its cancel name the payment by them.
void learned(const PayRowsInfo &row);

// Before a payment is cancelled: the server takes a payment back only by its payment id
// (`paymentId`), never by its request id. A payment whose reply was lost and that no status
// answer has named yet cannot be cancelled: it stays unresolved and followed, and the cashier is
// told so. True when the cancel may be sent.
bool mayCancel(const std::optional<QString> &paymentId, const QString &requestPayId);

// The outcome of the payment is known (paid or not paid): it is no longer kept.
void settled(const QString &requestPayId, bool paid);

// The kept payments of an order whose outcome is still unknown.
QList<PendingPayment> of(const QString &busiOrderId);

// Before a new payment of the order is sent: true at once when no payment of the order is
// unresolved; otherwise false: the cashier is told that one may have gone through and that the
// bill takes no new payment until its outcome is known, and the road's wait dialog asks about it
// again.
QCoro::Task<bool> confirmNewPayment(QString busiOrderId);

// The checkout of the order has opened: the last unresolved payment of the order is followed
// again by the road's wait dialog. False when there is none.
bool showOnReopen(BusinessModel model, bool isFromQuickMeal, const QString &busiOrderId);

} // namespace UnresolvedPayment
