#pragma once

#include "pub/widget/dialog/dialog_kind.h"
#include "pub/widget/dialog/pay/pay_keypad_states.h"
#include "pub/widget/dialog/pay/points_and_scan_states.h"

#include <QString>
#include <QVariant>

struct WaitPaymentInputs;

// The payment dialogs every checkout shares: notices of a payment, the pay-status waits, the
// amount keypads, scan pay, points and the whole-order discounts.
namespace PayDialogs {

// A message with one acknowledge button.
struct MessageInputs {
    Q_GADGET
    Q_PROPERTY(QString message MEMBER message)
public:
    QString message;
};

// Why a payment failed (empty: the standard text), and whether closing reloads the dine-in bill.
struct PayFailedInputs {
    Q_GADGET
    Q_PROPERTY(QString reason MEMBER reason)
    Q_PROPERTY(bool isRefresh MEMBER isRefresh)
public:
    QString reason;
    bool isRefresh = false;
};

// Which checkout the whole-order rate goes to.
struct DiscountInputs {
    Q_GADGET
    Q_PROPERTY(bool isFromQuickMeal MEMBER isFromQuickMeal)
public:
    bool isFromQuickMeal = false;
};

// The amount still due (fen), the most the reduction may take off, and the checkout it goes to.
struct ReductionInputs {
    Q_GADGET
    Q_PROPERTY(qint64 remainAmount MEMBER remainAmount)
    Q_PROPERTY(bool isFromQuickMeal MEMBER isFromQuickMeal)
public:
    qint64 remainAmount = 0;
    bool isFromQuickMeal = false;
};

// A pay-status wait of the pay-first counter or the fast-food screen: the amount (fen), the order,
// the pay method's name and the request. The payment id (text) and the row of the pay list (int)
// are none when not known.
struct AdvanceWaitInputs {
    Q_GADGET
    Q_PROPERTY(qint64 amount MEMBER amount)
    Q_PROPERTY(QString busiOrderId MEMBER busiOrderId)
    Q_PROPERTY(QString paymentName MEMBER paymentName)
    Q_PROPERTY(QString requestPayId MEMBER requestPayId)
    Q_PROPERTY(QVariant payId MEMBER payId)
    Q_PROPERTY(QVariant index MEMBER index)
    Q_PROPERTY(bool isFromQuickMeal MEMBER isFromQuickMeal)
public:
    qint64 amount = 0;
    QString busiOrderId;
    QString paymentName;
    QString requestPayId;
    QVariant payId;
    QVariant index;
    bool isFromQuickMeal = false;

    static AdvanceWaitInputs from(const WaitPaymentInputs &in);
};

// A pay-status wait of the dine-in checkout; the amount (fen) is none when the checkout does not
// know it.
struct AfterWaitInputs {
    Q_GADGET
    Q_PROPERTY(QString busiOrderId MEMBER busiOrderId)
    Q_PROPERTY(QString paymentName MEMBER paymentName)
    Q_PROPERTY(QString requestPayId MEMBER requestPayId)
    Q_PROPERTY(QVariant payId MEMBER payId)
    Q_PROPERTY(QVariant index MEMBER index)
    Q_PROPERTY(QVariant amount MEMBER amount)
public:
    QString busiOrderId;
    QString paymentName;
    QString requestPayId;
    QVariant payId;
    QVariant index;
    QVariant amount;

    static AfterWaitInputs from(const WaitPaymentInputs &in);
};

// The wait that ran out of time, and which checkout's it was ("advancePay" or "afterPay").
struct QueryTimeoutInputs {
    Q_GADGET
    Q_PROPERTY(QString busiOrderId MEMBER busiOrderId)
    Q_PROPERTY(QString model MEMBER model)
    Q_PROPERTY(QVariant index MEMBER index)
    Q_PROPERTY(QVariant payId MEMBER payId)
    Q_PROPERTY(QString paymentName MEMBER paymentName)
    Q_PROPERTY(QString requestPayId MEMBER requestPayId)
    Q_PROPERTY(QVariant amount MEMBER amount)
    Q_PROPERTY(bool isFromQuickMeal MEMBER isFromQuickMeal)
public:
    QString busiOrderId;
    QString model = QStringLiteral("advancePay");
    QVariant index;
    QVariant payId;
    QString paymentName;
    QString requestPayId;
    QVariant amount;
    bool isFromQuickMeal = false;
};

// Scan pay: the amount to charge (fen), the order's amount and the amount still due (fen), and
// whether the cashier may change the amount.
struct ScanInputs {
    Q_GADGET
    Q_PROPERTY(qint64 amount MEMBER amount)
    Q_PROPERTY(qint64 orderRealAmt MEMBER orderRealAmt)
    Q_PROPERTY(qint64 remainMoney MEMBER remainMoney)
    Q_PROPERTY(bool editPrice MEMBER editPrice)
public:
    qint64 amount = 0;
    qint64 orderRealAmt = 0;
    qint64 remainMoney = 0;
    bool editPrice = true;
};

// Waits until the message is acknowledged.
extern const DialogKind<MessageInputs, void> iKnow;
// Shown without waiting.
extern const DialogKind<PayFailedInputs, void> payFailed;
// Applied to the open checkout from the dialog itself; shown without waiting.
extern const DialogKind<DiscountInputs, void> discountTotal;
extern const DialogKind<ReductionInputs, void> reductionTotal;
// The amount typed (fen); none when closed.
extern const DialogKind<PayOrderCrashInputs, qint64> payOrderCrash;
// The points the member uses, as text; none when closed.
extern const DialogKind<PayOrderJifenInputs, QString> payPoints;
// The customer's payment code and the amount to charge; none when closed. The blind scan is held
// while it is open, so that the scanner's keys reach its code field.
extern const DialogKind<ScanInputs, ScanResult> scanPay;
// Shown without waiting; the outcome goes to the checkout that took the payment.
extern const DialogKind<AdvanceWaitInputs, void> advanceWait;
extern const DialogKind<AfterWaitInputs, void> afterWait;
extern const DialogKind<QueryTimeoutInputs, void> queryTimeout;

void add();
} // namespace PayDialogs
