#pragma once

// A fast-food pay engine that takes no money: each step the checkout page starts is written down
// as one line (the step's name, then what it was given) and completes at once; `onStep`, when set,
// sees each line as it is written. Set while alive.

#include "module/quick_meal/checkout/quick_meal_pay_engine.h"

#include <QStringList>

#include <functional>

class RecordingPayEngine final : public QuickMealPayEngine {
public:
    RecordingPayEngine() { QuickMealPayEngine::setCurrent(this); }
    ~RecordingPayEngine() override { QuickMealPayEngine::setCurrent(nullptr); }
    RecordingPayEngine(const RecordingPayEngine &) = delete;
    RecordingPayEngine &operator=(const RecordingPayEngine &) = delete;

    QCoro::Task<> askCommissionStaff(QList<PayRowsInfo>, QList<TessaryDepositList>) override
    {
        record(QStringLiteral("commission"));
        co_return;
    }
    QCoro::Task<> toPay(PayTypeInfo method) override
    {
        record(QStringLiteral("toPay:%1:%2")
                     .arg(method.paymentType.value_or(QString()),
                          method.autoFinishOrder.value_or(false) ? QStringLiteral("auto") : QStringLiteral("manual")));
        co_return;
    }
    QCoro::Task<> zeroYuanPayment() override
    {
        record(QStringLiteral("zeroYuanPayment"));
        co_return;
    }
    QCoro::Task<> couponPay() override
    {
        record(QStringLiteral("couponPay"));
        co_return;
    }
    QCoro::Task<> finishOrder(QuickMealCheckoutPayUtils::FinishArgs args) override
    {
        record(QStringLiteral("finishOrder:%1").arg(args.tessaryDepositList ? args.tessaryDepositList->size() : 0));
        co_return;
    }
    QCoro::Task<> cancelPayment(PayRowsInfo row, bool isReduce) override
    {
        record(QStringLiteral("cancelPayment:%1:%2")
                     .arg(row.payId.value_or(QString()), isReduce ? QStringLiteral("reduce") : QStringLiteral("noReduce")));
        co_return;
    }
    QCoro::Task<> cancelScanPayment(PayRowsInfo row, QString reason) override
    {
        record(QStringLiteral("cancelScanPayment:%1:%2").arg(row.payId.value_or(QString()), reason));
        co_return;
    }
    QCoro::Task<> cancelJifenPay() override
    {
        record(QStringLiteral("cancelJifenPay"));
        co_return;
    }

    QStringList calls;
    std::function<void(const QString &step)> onStep;

private:
    void record(QString line)
    {
        calls << line;
        if (onStep)
            onStep(line);
    }
};
