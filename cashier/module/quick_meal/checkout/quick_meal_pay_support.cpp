/*
 * Gives the fast-food payment code short ways to its pay log, the shared cart and checkout
 * instances and the failure dialog, whose reason is passed on as it stands, even when empty.
 */
#include "module/quick_meal/checkout/quick_meal_pay_support.h"

#include "module/quick_meal/quick_meal_providers.h"
#include "pub/log/log_work.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/pay/pay_dialogs.h"

void FastFoodPay::log(const QString &text) { LogWork::writeLog(text, LogErrorType::payLog); }

QuickMealCartState &FastFoodPay::cart() { return QuickMealCartState::instance(); }

QuickMealCheckoutState &FastFoodPay::checkout() { return QuickMealCheckoutState::instance(); }

void FastFoodPay::showPayFailed(const QString &reason)
{
    PayDialogs::PayFailedInputs failed;
    failed.reason = reason;
    DialogUtils::present(PayDialogs::payFailed, failed);
}
