#pragma once

// What both halves of the fast-food payment engine (the spine in quick_meal_checkout_pay_utils.cpp
// and the roads beside cash in quick_meal_checkout_roads.cpp) reach for: the engine's pay log, the
// fast-food cart and checkout states, and the payment-failed dialog.

#include <QString>

class QuickMealCartState;
class QuickMealCheckoutState;

namespace FastFoodPay {
void log(const QString &text);
QuickMealCartState &cart();
QuickMealCheckoutState &checkout();
// The payment-failed dialog with `reason` (empty: the dialog's own text).
void showPayFailed(const QString &reason = QString());
} // namespace FastFoodPay
