#pragma once

#include "pub/widget/dialog/dialog_kind.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

// The order records' dialogs.
namespace OrderDetailDialogs {

// What the refund dialog is opened for: the order, its delivery platform (empty for an order of
// the shop's own), what is left to refund of it (fen; a partial refund never asks for more), the
// order's payment rows (records in their JSON form), and the two print choices as the order gives
// them: whether they are offered and the goods ticket's default (each null when the order does
// not say).
struct RefundInputs {
    Q_GADGET
    Q_PROPERTY(QString orderNo MEMBER orderNo)
    Q_PROPERTY(QString deliveryType MEMBER deliveryType)
    Q_PROPERTY(qint64 refundableAmount MEMBER refundableAmount)
    Q_PROPERTY(QVariantList paymentNameVoList MEMBER paymentNameVoList)
    Q_PROPERTY(QVariant isShowPrintRefund MEMBER isShowPrintRefund)
    Q_PROPERTY(QVariant isSelectRefundGoods MEMBER isSelectRefundGoods)

public:
    QString orderNo;
    QString deliveryType;
    qint64 refundableAmount = 0;
    QVariantList paymentNameVoList;
    QVariant isShowPrintRefund;
    QVariant isSelectRefundGoods;
};

// The pay dialog of an open order: the order (its record in JSON form) and whether it is a
// reverse-settled one.
struct OrderPayInputs {
    Q_GADGET
    Q_PROPERTY(bool isReverse MEMBER isReverse)
    Q_PROPERTY(QVariantMap orderDetail MEMBER orderDetail)

public:
    bool isReverse = false;
    QVariantMap orderDetail;
};

// The reprint of an order's printed tickets: the order and its printed tickets (the record in JSON
// form).
struct ReprintInputs {
    Q_GADGET
    Q_PROPERTY(QString busiOrderId MEMBER busiOrderId)
    Q_PROPERTY(QVariantMap listPrintedFlow MEMBER listPrintedFlow)

public:
    QString busiOrderId;
    QVariantMap listPrintedFlow;
};

// The reason dialog of a reverse settlement: the order and its checkout type.
struct ReverseInputs {
    Q_GADGET
    Q_PROPERTY(QString busiOrderId MEMBER busiOrderId)
    Q_PROPERTY(QString checkoutType MEMBER checkoutType)

public:
    QString busiOrderId;
    QString checkoutType;
};

// The wait for a payment's outcome: the order, the payment's request id and its pay id (null when
// the payment has none).
struct WaitPaymentInputs {
    Q_GADGET
    Q_PROPERTY(QString busiOrderId MEMBER busiOrderId)
    Q_PROPERTY(QString requestPayId MEMBER requestPayId)
    Q_PROPERTY(QVariant payId MEMBER payId)

public:
    QString busiOrderId;
    QString requestPayId;
    QVariant payId;
};

// The records' date picker: the kind of date it picks (a DateType).
struct SelectDateInputs {
    Q_GADGET
    Q_PROPERTY(int dateType MEMBER dateType)

public:
    int dateType = 1;
};

// The refund of a paid order: true once a refund went through. A fresh controller per opening,
// made from the inputs, that dies with the dialog.
extern const DialogKind<RefundInputs, bool> refundDialog;
// Paying an open order (or a reverse-settled one) from the records.
extern const DialogKind<OrderPayInputs, void> orderPay;
// Reprinting printed tickets of an order, opened for the view it is asked from; returns at once.
extern const DialogKind<ReprintInputs, void> reprint;
// The reverse settlement of a fast-food order and of a dine-in one: the server's answer to the
// reopening in its JSON form.
extern const DialogKind<ReverseInputs, QVariantMap> fastFoodReverse;
extern const DialogKind<ReverseInputs, QVariantMap> dinnerReverse;
// The wait for a payment whose answer was lost; returns at once, the wait ends by its outcome.
extern const DialogKind<WaitPaymentInputs, void> waitPayment;
// The records' filters.
extern const DialogKind<NoDialogInputs, void> orderScreen;
// The records' date range.
extern const DialogKind<SelectDateInputs, void> selectDate;

void add();

} // namespace OrderDetailDialogs
