#pragma once

// The rules of the checkout's bill detail (the right half of its main area): which rows it shows
// with which texts, and where its links, switches and the settle button lead. It keeps nothing of
// its own: every read goes to the checkout, and it redraws whenever the checkout does.

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariant>

class AfterAccountCashierLogic;
struct PayRowsInfo;

class AfterBillDetailState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *checkout READ checkout WRITE setCheckout NOTIFY changed)
    Q_PROPERTY(QString originalPriceKey READ originalPriceKey NOTIFY changed)
    Q_PROPERTY(QString goodsAmountText READ goodsAmountText NOTIFY changed)
    // Empty: the row is hidden.
    Q_PROPERTY(QString packingFeeText READ packingFeeText NOTIFY changed)
    Q_PROPERTY(QString taxText READ taxText NOTIFY changed)
    Q_PROPERTY(QString includeTaxText READ includeTaxText NOTIFY changed)
    // {"title", "amountText"} per service fee.
    Q_PROPERTY(QVariantList feeRows READ feeRows NOTIFY changed)
    Q_PROPERTY(bool hasPreferential READ hasPreferential NOTIFY changed)
    Q_PROPERTY(QString preferentialText READ preferentialText NOTIFY changed)
    Q_PROPERTY(QString openKey READ openKey NOTIFY changed)
    // {"title", "amountText", "actionText"} per discount entry, while unfolded.
    Q_PROPERTY(QVariantList discountRows READ discountRows NOTIFY changed)
    // Six entries or more sit in a scrolling box of fixed height.
    Q_PROPERTY(bool discountBoxScrolls READ discountBoxScrolls NOTIFY changed)
    Q_PROPERTY(QString receivableText READ receivableText NOTIFY changed)
    // {"title", "amountText"} per deposit used on the bill.
    Q_PROPERTY(QVariantList depositRows READ depositRows NOTIFY changed)
    // {"final", "title", "amountText", "payType", "index"} per payment.
    Q_PROPERTY(QVariantList payRows READ payRows NOTIFY changed)
    Q_PROPERTY(bool invoiceShown READ invoiceShown NOTIFY changed)
    Q_PROPERTY(bool invoiceChecked READ invoiceChecked NOTIFY changed)
    Q_PROPERTY(bool printChecked READ printChecked NOTIFY changed)
    Q_PROPERTY(QString settleText READ settleText NOTIFY changed)
    Q_PROPERTY(bool settleGrey READ settleGrey NOTIFY changed)
public:
    explicit AfterBillDetailState(QObject *parent = nullptr);

    QObject *checkout() const;
    void setCheckout(QObject *checkout);
    AfterAccountCashierLogic *logic() const { return _checkout; }

    // The currency symbol ("￥" when none is set) and the amount.
    static QString money(qint64 fen);

    QString originalPriceKey() const;
    QString goodsAmountText() const;
    QString packingFeeText() const;
    QString taxText() const;
    QString includeTaxText() const;
    QVariantList feeRows() const;
    bool hasPreferential() const;
    QString preferentialText() const;
    QString openKey() const;
    QVariantList discountRows() const;
    bool discountBoxScrolls() const;
    QString receivableText() const;
    QVariantList depositRows() const;
    QVariantList payRows() const;
    bool invoiceShown() const;
    bool invoiceChecked() const;
    bool printChecked() const;
    QString settleText() const;
    bool settleGrey() const;
    // The payment row at `index` for the row view (a pointer into the checkout's list).
    Q_INVOKABLE QVariant payRowAt(int index) const;

    Q_INVOKABLE void toggleOpen();
    Q_INVOKABLE void revokeDiscount(int index);
    // The receivable's "eraseZero" link was tapped at that screen position.
    Q_INVOKABLE void wipeTapped(QQuickItem *context, QPointF position);
    Q_INVOKABLE void revokePayment(int index);
    // Takes the deposit at `index` of the deposit rows off the order.
    Q_INVOKABLE void cancelDeposit(int index);
    Q_INVOKABLE void queryPayment(int index);
    // A tap on the invoice row; the check box itself changed to `checked`.
    Q_INVOKABLE void invoiceTapped();
    Q_INVOKABLE void invoiceToggled(bool checked);
    Q_INVOKABLE void printToggled(bool checked);
    Q_INVOKABLE void settleTapped();

    // The flows behind the taps, for callers that wait for them.
    QCoro::Task<> revokeDiscountTask(int index);
    QCoro::Task<> revokePaymentTask(int index);
    QCoro::Task<> cancelDepositTask(int index);
    QCoro::Task<> settleTask();
    QCoro::Task<> openInvoiceTask();
    QCoro::Task<> wipeTask(QPointer<QQuickItem> context, QPointF position);
    // True while a settle tap's finish or zero payment runs.
    bool settling() const { return _settling; }

Q_SIGNALS:
    void changed();

private:
    QPointer<AfterAccountCashierLogic> _checkout;
    QMetaObject::Connection _updates;
    bool _settling = false;
};
