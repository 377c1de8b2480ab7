#pragma once

// The credit customer of a fast-food on-account payment: the search by phone tail and the choice
// kept on QuickMealCheckoutState until the cart is cleared.

#include <QCoro/QCoroTask>
#include <QString>

class QuickMealPayOnAccountUtils {
public:
    QuickMealPayOnAccountUtils() = delete;
    // Clears the choice, searches and keeps the reply, choosing its first customer; false when
    // the search failed.
    static QCoro::Task<bool> searchShopCreditUser(QString telTail);
    static void changeSelectCreditDetail();
};
