#pragma once

// The rules of the bill detail of a split order (the right half of the split-bill main area): the
// shown bill's amounts, fees and discounts, the payments of every bill with their revoke and check
// links, the receipt switch and the settle bar, which finishes the whole order. It keeps nothing of
// its own but the settle guard: every read goes to the checkout and the split-bill state.

#include "pub/entity/order/after_pay_list_entity.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>
#include <QVariant>

class AfterAccountCashierLogic;

class AaBillDetailState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *checkout READ checkout WRITE setCheckout NOTIFY changed)
    Q_PROPERTY(QString titleText READ titleText NOTIFY changed)
    Q_PROPERTY(QString originalPriceKey READ originalPriceKey NOTIFY changed)
    Q_PROPERTY(QString goodsAmountText READ goodsAmountText NOTIFY changed)
    // Empty: the row is hidden.
    Q_PROPERTY(QString packingFeeText READ packingFeeText NOTIFY changed)
    Q_PROPERTY(QString taxText READ taxText NOTIFY changed)
    Q_PROPERTY(QString includeTaxText READ includeTaxText NOTIFY changed)
    // {"title", "amountText"} per service fee of the bill.
    Q_PROPERTY(QVariantList feeRows READ feeRows NOTIFY changed)
    Q_PROPERTY(bool hasPreferential READ hasPreferential NOTIFY changed)
    Q_PROPERTY(QString preferentialText READ preferentialText NOTIFY changed)
    Q_PROPERTY(QString openKey READ openKey NOTIFY changed)
    // {"title", "amountText", "actionText"} per discount entry, while unfolded.
    Q_PROPERTY(QVariantList discountRows READ discountRows NOTIFY changed)
    Q_PROPERTY(bool discountBoxScrolls READ discountBoxScrolls NOTIFY changed)
    Q_PROPERTY(QString receivableText READ receivableText NOTIFY changed)
    // {"title", "rows": [{"title", "amountText", "final"}]} per bill with payments.
    Q_PROPERTY(QVariantList payBlocks READ payBlocks NOTIFY changed)
    Q_PROPERTY(bool printChecked READ printChecked NOTIFY changed)
    Q_PROPERTY(QString settleText READ settleText NOTIFY changed)
    Q_PROPERTY(bool settleGrey READ settleGrey NOTIFY changed)
public:
    explicit AaBillDetailState(QObject *parent = nullptr);

    QObject *checkout() const;
    void setCheckout(QObject *checkout);

    QString titleText() const;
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
    QVariantList payBlocks() const;
    bool printChecked() const;
    QString settleText() const;
    bool settleGrey() const;

    // The settle-bar text of a remaining amount (fen).
    static QString getDescribe(qint64 remain);
    // Every bill of the order has an entry in the split pay list (counts only).
    static bool billHasAllPaid(const AfterAccountCashierLogic &checkout);
    // The ids of the bills without an entry in the split pay list, in bill order.
    static QStringList unpaidBillIds(const AfterAccountCashierLogic &checkout);
    // True while a settle tap runs; process-wide.
    static bool settleGuard();

    Q_INVOKABLE void toggleOpen();
    Q_INVOKABLE void revokeDiscount(int index);
    Q_INVOKABLE void revokePayment(int block, int row);
    Q_INVOKABLE void queryPayment(int block, int row);
    Q_INVOKABLE void printToggled(bool checked);
    Q_INVOKABLE void settleTapped();

    QCoro::Task<> revokeDiscountTask(int index);
    QCoro::Task<> revokePaymentTask(int block, int row);
    QCoro::Task<> settleTask();
    // Zero payments for the given bills, in order, each awaited; false at the first refused.
    QCoro::Task<bool> processBillIds(QStringList billIds);

Q_SIGNALS:
    void changed();

private:
    const PayRowsInfo *_payRow(int block, int row) const;
    QPointer<AfterAccountCashierLogic> _checkout;
    QMetaObject::Connection _updates;
};
