/*
 * Forwards the checkout page's payment steps to the static functions of the payment engine, and
 * the commission question to the staff selection. Callers go through current(), which looks up the
 * engine on each call, so setCurrent takes effect from the next lookup.
 */
#include "module/quick_meal/checkout/quick_meal_pay_engine.h"

#include "module/config/commission/quick_meal_person_select.h"

namespace {
// Not owned: setCurrent deletes nothing, so whoever sets an engine keeps it alive until it is
// replaced or reset.
QuickMealPayEngine *g_engine = nullptr;

QuickMealPayEngine &programEngine()
{
    // Created at the first current() call that finds no other engine set, then kept for the rest
    // of the run.
    static QuickMealProgramPayEngine engine;
    return engine;
}
} // namespace

QuickMealPayEngine &QuickMealPayEngine::current() { return g_engine ? *g_engine : programEngine(); }

void QuickMealPayEngine::setCurrent(QuickMealPayEngine *engine) { g_engine = engine; }

using Pay = QuickMealCheckoutPayUtils;

QCoro::Task<> QuickMealProgramPayEngine::askCommissionStaff(QList<PayRowsInfo> payList, QList<TessaryDepositList> deposits)
{
    co_await QuickMealPersonSelectUtils::isShowSelectCommission(std::move(payList), std::move(deposits));
}

QCoro::Task<> QuickMealProgramPayEngine::toPay(PayTypeInfo method) { co_await Pay::toPay(std::move(method)); }

QCoro::Task<> QuickMealProgramPayEngine::zeroYuanPayment() { co_await Pay::zeroYuanPayment(); }

QCoro::Task<> QuickMealProgramPayEngine::couponPay() { co_await Pay::couponPay(); }

QCoro::Task<> QuickMealProgramPayEngine::finishOrder(QuickMealCheckoutPayUtils::FinishArgs args)
{
    co_await Pay::finishOrder(std::move(args));
}

QCoro::Task<> QuickMealProgramPayEngine::cancelPayment(PayRowsInfo row, bool isReduce)
{
    co_await Pay::cancelPayment(std::move(row), isReduce);
}

QCoro::Task<> QuickMealProgramPayEngine::cancelScanPayment(PayRowsInfo row, QString reason)
{
    co_await Pay::cancelScanPayment(std::move(row), std::move(reason));
}

QCoro::Task<> QuickMealProgramPayEngine::cancelJifenPay() { co_await Pay::cancelJifenPay(); }
