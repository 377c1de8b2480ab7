#pragma once

// The bill detail of a checkout run by AfterAccountCashierLogic (dine-in and split bills): the
// checkout it reads, its discount fold, receipt switch and money due, and the revoke flows both
// views lead to in the same way.

#include "module/checkout_rows/bill_detail_state.h"

#include <QPointer>

class AfterAccountCashierLogic;
struct DiscountInfo;

class CheckoutBillDetailState : public BillDetailState {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QObject *checkout READ checkout WRITE setCheckout NOTIFY changed)
public:
    explicit CheckoutBillDetailState(QObject *parent = nullptr);

    QObject *checkout() const;
    void setCheckout(QObject *checkout);
    AfterAccountCashierLogic *logic() const { return _checkout; }
    // The checkout's bill is being read or could not be read.
    QString totalRefusal() const override;

protected:
    // The order's id, for the payment query.
    QString busiOrderId() const;
    // A voucher payment on the order keeps the discounts as they are: toasts and says so.
    bool discountsLocked() const;
    // Revokes one discount entry the way its kind is revoked on the checkout.
    static QCoro::Task<> revokeByKind(QPointer<AfterAccountCashierLogic> checkout, DiscountInfo entry);
    // The scan-payment revoke confirmation; a confirmed one is revoked on the checkout.
    static QCoro::Task<> askScanRevoke(QPointer<AfterAccountCashierLogic> checkout, PayRowsInfo row);

    // The shown bill's amounts, fees and discounts; the fold, receipt switch and money due are
    // the checkout's.
    virtual Figures shownBillFigures() const = 0;
    Figures billFigures() const final;
    void setBillDiscountsOpen(bool open) override;
    void setBillPrint(bool on) override;

    QPointer<AfterAccountCashierLogic> _checkout;

private:
    QMetaObject::Connection _updates;
};
