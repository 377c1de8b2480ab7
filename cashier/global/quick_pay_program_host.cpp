#include "global/quick_pay_program_host.h"

#include "pub/widget/navigation/controller_registry.h"
#include "module/advance_payment_home/logic/advance_bill_logic.h"
#include "module/advance_payment_home/providers/advance_coupon_provider.h"
#include "module/quick_meal/checkout/quick_meal_checkout_pay_utils.h"
#include "module/quick_meal/checkout/quick_meal_person_select.h"
#include "module/quick_meal/quick_meal_providers.h"
#include "pub/log/log_work.h"
#include "pub/log/unset_seam_log.h"
#include "pub/manager/user_info_manager.h"
#include "pub/widget/custom_quick_pay_state.h"

namespace {

void qpLog(const QString &text) { LogWork::writeLog(QStringLiteral("[快捷支付] ") + text, LogErrorType::payLog); }

AdvanceBillLogic *qpBill()
{
    AdvanceBillLogic *bill = AdvanceBillLogic::find();
    if (!bill)
        qpLog(QStringLiteral("先付账单未打开, 忽略"));
    return bill;
}

class ProgramQuickPayHost final : public QuickPayHost {
public:
    QCoro::Task<> selectCommission(bool isQuickMeal) override
    {
        if (isQuickMeal) {
            QuickMealCheckoutState &checkout = QuickMealCheckoutState::instance();
            co_await QuickMealPersonSelectUtils::isShowSelectCommission(checkout.payList(), checkout.depositPayList());
            co_return;
        }
        AdvanceBillLogic *bill = AdvanceBillLogic::find();
        if (!bill || !bill->payListIsEmpty() || bill->hasUsedDeposits())
            co_return;
        // The bill has no payment and no deposit: the picker's own rule (commission on) decides.
        co_await QuickMealPersonSelectUtils::isShowSelectCommission({}, {});
    }

    void addCouponPay() override { QuickMealCheckoutState::instance().addCouponPay(); }

    void toPay(bool isQuickMeal, PayTypeInfo method) override
    {
        if (isQuickMeal) {
            qpLog(QStringLiteral("直接点单快捷支付: ") + method.paymentName.value_or(QString()));
            QuickMealCheckoutPayUtils::toPay(std::move(method));
            return;
        }
        if (AdvanceBillLogic *bill = qpBill()) {
            qpLog(QStringLiteral("先付快捷支付: ") + method.paymentName.value_or(QString()));
            bill->toPay(std::move(method));
        }
    }

    void showCheckout(bool isQuickMeal) override
    {
        if (isQuickMeal) {
            InDishes::instance().setState(false);
            return;
        }
        AdvanceBillLogic *bill = qpBill();
        if (!bill)
            return;
        // The bill is calculated in the background while the counter shows it.
        bill->orderView();
        QObject *state = ControllerRegistry::instance().find(QStringLiteral("CashierStateLogic"));
        if (!state || !QMetaObject::invokeMethod(state, "setDishes", Q_ARG(bool, false))) {
            UnsetSeamLog::once(QStringLiteral("CashierStateLogic.setDishes"));
            isDishesProvider().setState(false);
        }
    }
};

} // namespace

void QuickPayProgramHost::install()
{
    static ProgramQuickPayHost host;
    QuickPayHost::install(&host);
}
