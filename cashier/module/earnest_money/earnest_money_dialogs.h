#pragma once

#include "module/earnest_money/cash_wait_pay_dialog_state.h"
#include "module/earnest_money/detail/earnest_money_detail_view_model.h"
#include "pub/widget/dialog/dialog_kind.h"

#include <QString>
#include <QVariantMap>

// The deposits' dialogs: finding, picking, using and refunding a deposit at the checkouts, taking
// one in, and the deposit records' date range, refund and transfer. Amounts are fen.
namespace EarnestMoneyDialogs {

// The deposits the search found, `cardCount` of them (the list's height before its cards load).
struct OrderListInputs {
    Q_GADGET
    Q_PROPERTY(int cardCount MEMBER cardCount)
public:
    int cardCount = 0;
};

// The picked deposit's use on the order `busiOrderId` for `remain` fen still due; a quick meal
// binds it itself.
struct ConsumptionConfirmInputs {
    Q_GADGET
    Q_PROPERTY(QString busiOrderId MEMBER busiOrderId)
    Q_PROPERTY(bool isQuickMeal MEMBER isQuickMeal)
    Q_PROPERTY(qint64 remain MEMBER remain)
public:
    QString busiOrderId;
    bool isQuickMeal = false;
    qint64 remain = 0;
};

// The rest of a deposit the order does not use: its number, balance, method, what the order used
// and the rest that goes back.
struct ConsumptionRefundInputs {
    Q_GADGET
    Q_PROPERTY(QString depositNo MEMBER depositNo)
    Q_PROPERTY(qint64 balance MEMBER balance)
    Q_PROPERTY(QString paymentName MEMBER paymentName)
    Q_PROPERTY(qint64 consumed MEMBER consumed)
    Q_PROPERTY(qint64 refund MEMBER refund)
public:
    QString depositNo;
    qint64 balance = 0;
    QString paymentName;
    qint64 consumed = 0;
    qint64 refund = 0;
};

// The warning before an order paid with a deposit is refunded or a deposit payment revoked.
struct OrderRefundAlertInputs {
    Q_GADGET
    Q_PROPERTY(QString confirmText MEMBER confirmText)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(bool showTitle MEMBER showTitle)
public:
    QString confirmText;
    QString message;
    bool showTitle = true;
};

// The deposit records' creation-time range, on the records the page shows.
struct DetailDateInputs {
    Q_GADGET
    Q_PROPERTY(QString endTime MEMBER endTime)
    Q_PROPERTY(QString startTime MEMBER startTime)
    Q_PROPERTY(EarnestMoneyDetailViewModel *pageLogic MEMBER pageLogic)
public:
    QString endTime;
    QString startTime;
    EarnestMoneyDetailViewModel *pageLogic = nullptr;
};

// The waiting dialog of a deposit taken in cash, on the state its flow made.
struct CashWaitPayInputs {
    Q_GADGET
    Q_PROPERTY(CashWaitPayDialogState *dialogState MEMBER dialogState)
public:
    CashWaitPayDialogState *dialogState = nullptr;
};

// The cash confirmation of a deposit of `amount` fen paid by `paymentName`.
struct ReceiveConfirmInputs {
    Q_GADGET
    Q_PROPERTY(qint64 amount MEMBER amount)
    Q_PROPERTY(QString paymentName MEMBER paymentName)
public:
    qint64 amount = 0;
    QString paymentName;
};

// A deposit used on the bill: its card (EarnestMoneyCard::of).
struct ConsumptionOrderInfoInputs {
    Q_GADGET
    Q_PROPERTY(QVariantMap deposit MEMBER deposit)
public:
    QVariantMap deposit;
};

// The refund of the deposit selected in the records; `paymentName` labels the original route.
struct RefundDepositInputs {
    Q_GADGET
    Q_PROPERTY(QString paymentName MEMBER paymentName)
    Q_PROPERTY(EarnestMoneyDetailViewModel *pageLogic MEMBER pageLogic)
public:
    QString paymentName;
    EarnestMoneyDetailViewModel *pageLogic = nullptr;
};

// The transfer of the deposit selected in the records.
struct ForwardDepositInputs {
    Q_GADGET
    Q_PROPERTY(EarnestMoneyDetailViewModel *pageLogic MEMBER pageLogic)
public:
    EarnestMoneyDetailViewModel *pageLogic = nullptr;
};

// The text typed, none when closed.
extern const DialogKind<NoDialogInputs, QString> searchOrder;
// True when a deposit was tapped (and picked).
extern const DialogKind<OrderListInputs, bool> orderList;
// True when confirmed (and, unless a quick meal, bound to the order).
extern const DialogKind<ConsumptionConfirmInputs, bool> consumptionConfirm;
// True when the rest refund and checkout was pressed.
extern const DialogKind<ConsumptionRefundInputs, bool> consumptionRefund;
// True when confirmed, none when cancelled.
extern const DialogKind<OrderRefundAlertInputs, bool> orderRefundAlert;
// True when a range was confirmed (the records hold it then).
extern const DialogKind<DetailDateInputs, bool> detailDate;
// Stays until its flow closes it by the handle.
extern const DialogKind<CashWaitPayInputs, void> cashWaitPay;
// True when the cashier confirms the cash was received.
extern const DialogKind<ReceiveConfirmInputs, bool> receiveConfirm;
extern const DialogKind<ConsumptionOrderInfoInputs, void> consumptionOrderInfo;
extern const DialogKind<RefundDepositInputs, void> refundDeposit;
// The transfer of the selected deposit's balance into the shop's income.
extern const DialogKind<ForwardDepositInputs, void> forwardDeposit;

void add();

} // namespace EarnestMoneyDialogs
