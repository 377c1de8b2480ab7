#pragma once

// The money-moving steps the fast-food checkout page starts: paying with a method, asking for the
// commission staff first, settling (the zero-amount payment, the voucher-only submit, finishing)
// and revoking payments. The page reaches them through this one interface so that a screen test
// can see what a tap starts without taking money; the feature's own engine
// (QuickMealCheckoutPayUtils) answers unless another is set.

#include "module/quick_meal/checkout/quick_meal_checkout_pay_utils.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

class QuickMealPayEngine {
public:
    virtual ~QuickMealPayEngine() = default;

    virtual QCoro::Task<> askCommissionStaff(QList<PayRowsInfo> payList, QList<TessaryDepositList> deposits) = 0;
    virtual QCoro::Task<> toPay(PayTypeInfo method) = 0;
    virtual QCoro::Task<> zeroYuanPayment() = 0;
    virtual QCoro::Task<> couponPay() = 0;
    virtual QCoro::Task<> finishOrder(QuickMealCheckoutPayUtils::FinishArgs args) = 0;
    virtual QCoro::Task<> cancelPayment(PayRowsInfo row, bool isReduce) = 0;
    virtual QCoro::Task<> cancelScanPayment(PayRowsInfo row, QString reason) = 0;
    virtual QCoro::Task<> cancelJifenPay() = 0;

    // The engine in use: the one set, else the feature's own.
    static QuickMealPayEngine &current();
    // nullptr puts the feature's own engine back.
    static void setCurrent(QuickMealPayEngine *engine);
};

// The feature's own engine: each step is the payment engine's operation of the same name.
class QuickMealProgramPayEngine final : public QuickMealPayEngine {
public:
    QCoro::Task<> askCommissionStaff(QList<PayRowsInfo> payList, QList<TessaryDepositList> deposits) override;
    QCoro::Task<> toPay(PayTypeInfo method) override;
    QCoro::Task<> zeroYuanPayment() override;
    QCoro::Task<> couponPay() override;
    QCoro::Task<> finishOrder(QuickMealCheckoutPayUtils::FinishArgs args) override;
    QCoro::Task<> cancelPayment(PayRowsInfo row, bool isReduce) override;
    QCoro::Task<> cancelScanPayment(PayRowsInfo row, QString reason) override;
    QCoro::Task<> cancelJifenPay() override;
};
