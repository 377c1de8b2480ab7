#pragma once

// The rules of the checkout's bill detail (the right half of its main area): which rows it shows
// with which texts, and where its links, switches and the settle button lead. It keeps nothing of
// its own: every read goes to the checkout, and it redraws whenever the checkout does.

#include "module/after_account/checkout_bill_detail_state.h"

#include <QPointF>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariant>

class AfterBillDetailState : public CheckoutBillDetailState {
    Q_OBJECT
    QML_ELEMENT
    // {"title", "amountText"} per deposit used on the bill.
    Q_PROPERTY(QVariantList depositRows READ depositRows NOTIFY changed)
    // {"final", "title", "amountText", "payType", "index"} per payment.
    Q_PROPERTY(QVariantList payRows READ payRows NOTIFY changed)
    Q_PROPERTY(bool invoiceShown READ invoiceShown NOTIFY changed)
    Q_PROPERTY(bool invoiceChecked READ invoiceChecked NOTIFY changed)
public:
    explicit AfterBillDetailState(QObject *parent = nullptr);

    QVariantList depositRows() const;
    QVariantList payRows() const;
    bool invoiceShown() const;
    bool invoiceChecked() const;
    // The payment row at `index` for the row view (a pointer into the checkout's list).
    Q_INVOKABLE QVariant payRowAt(int index) const;

    // The receivable's "eraseZero" link was tapped at that screen position.
    Q_INVOKABLE void wipeTapped(QQuickItem *context, QPointF position);
    Q_INVOKABLE void revokePayment(int index);
    // Takes the deposit at `index` of the deposit rows off the order.
    Q_INVOKABLE void cancelDeposit(int index);
    Q_INVOKABLE void queryPayment(int index);
    // A tap on the invoice row; the check box itself changed to `checked`.
    Q_INVOKABLE void invoiceTapped();
    Q_INVOKABLE void invoiceToggled(bool checked);

    // The flows behind the taps, for callers that wait for them.
    QCoro::Task<> revokeDiscountTask(int index) override;
    QCoro::Task<> revokePaymentTask(int index);
    QCoro::Task<> cancelDepositTask(int index);
    QCoro::Task<> settleTask() override;
    QCoro::Task<> openInvoiceTask();
    QCoro::Task<> wipeTask(QPointer<QQuickItem> context, QPointF position);
    // True while a settle tap's finish or zero payment runs.
    bool settling() const { return _settling; }

protected:
    Figures shownBillFigures() const override;

private:
    bool _settling = false;
};
