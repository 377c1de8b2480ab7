#pragma once

// The rules of the bill detail of a split order (the right half of the split-bill main area): the
// shown bill's amounts, fees and discounts, the payments of every bill with their revoke and check
// links, the receipt switch and the settle bar, which finishes the whole order. It keeps nothing of
// its own but the settle guard: every read goes to the checkout and the split-bill state.

#include "module/after_account/checkout_bill_detail_state.h"
#include "pub/entity/order/after_pay_list_entity.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QVariant>

class AfterAccountCashierLogic;

class AaBillDetailState : public CheckoutBillDetailState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString titleText READ titleText NOTIFY changed)
    // {"title", "rows": [{"title", "amountText", "final"}]} per bill with payments.
    Q_PROPERTY(QVariantList payBlocks READ payBlocks NOTIFY changed)
public:
    explicit AaBillDetailState(QObject *parent = nullptr);

    QString titleText() const;
    QVariantList payBlocks() const;

    // Every bill of the order has an entry in the split pay list (counts only).
    static bool billHasAllPaid(const AfterAccountCashierLogic &checkout);
    // The ids of the bills without an entry in the split pay list, in bill order.
    static QStringList unpaidBillIds(const AfterAccountCashierLogic &checkout);
    // True while a settle tap runs; process-wide.
    static bool settleGuard();

    Q_INVOKABLE void revokePayment(int block, int row);
    Q_INVOKABLE void queryPayment(int block, int row);

    QCoro::Task<> revokeDiscountTask(int index) override;
    QCoro::Task<> revokePaymentTask(int block, int row);
    QCoro::Task<> settleTask() override;
    // Zero payments for the given bills, in order, each awaited; false at the first refused.
    QCoro::Task<bool> processBillIds(QStringList billIds);

protected:
    Figures shownBillFigures() const override;

private:
    const PayRowsInfo *_payRow(int block, int row) const;
};
