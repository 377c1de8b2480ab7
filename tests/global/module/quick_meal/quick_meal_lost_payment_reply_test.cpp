// A fast-food payment whose reply never comes, for every pay kind that sends one (the table and
// its body are shared with the counter: pay_first_lost_reply_cases.h).

#include "quick_meal_checkout_pay_fixture.h"
#include "global/module/advance_payment_home/pay_first_lost_reply_cases.h"

namespace {

// What the table asks of fast food.
class FastFoodRoad : public QuickMealPayTest {
protected:
    using FirstPayArgs = QuickMealCheckoutPayUtils::FirstPayArgs;
    static inline const QString statusPath = QStringLiteral("shop/tessaryBusi/v1/queryPayStatus");

    // Returns nothing, so a caller learns the outcome from state such as payRows(); the by-value
    // arguments are moved on, not copied again.
    void firstPay(CashierType type, qint64 amount, PayTypeInfo method, QString request, FirstPayArgs args)
    {
        QuickMealCheckoutPayUtils::firstPay(type, amount, std::move(method), std::move(request), std::move(args));
    }
    void scanPay(QString code, qint64 amount, PayTypeInfo method)
    {
        QuickMealCheckoutPayUtils::_scanCodePay(std::move(code), amount, std::move(method));
    }
    void openPaidOrder() { openOrder(3100, 1000); }
    int payRows() { return int(checkout().payList().size()); }
    // True only when the cancel button was clicked and no view at all is left on top; a second
    // dialog still open makes it false.
    bool declineAsk()
    {
        // Lets a dialog that is still queued appear before its button is looked for.
        stage.processEvents();
        // A click that misses ends the check at once, without the wait; after a hit, each poll
        // runs events so that the closing can proceed.
        return stage.click(QStringLiteral("cancelDialogCancel")) && until([&] {
                   stage.processEvents();
                   return topView().isEmpty();
               });
    }
};

using QuickMealLostReplyTest = pay_first_lost::LostReplyTable<FastFoodRoad>;
using QuickMealScanLostReplyTest = lost_scan::LostScanReplyTable<pay_first_lost::ScanRoad<FastFoodRoad>>;

} // namespace

TEST_P(QuickMealLostReplyTest, IsAskedAboutByItsRequestIdUntilItsOutcomeIsKnown) { runCase(); }

// caseName must give each row a distinct name, as GoogleTest rejects duplicates within a suite.
INSTANTIATE_TEST_SUITE_P(EveryKindOnFastFood, QuickMealLostReplyTest, testing::ValuesIn(pay_first_lost::allCases()),
                         pay_first_lost::caseName);

TEST_P(QuickMealScanLostReplyTest, IsShownAsBeingCheckedUntilItsOutcomeIsKnown) { runCase(); }

// allModes is already a generator, so it needs no ValuesIn, unlike the container from allCases().
INSTANTIATE_TEST_SUITE_P(OnFastFood, QuickMealScanLostReplyTest, lost_scan::allModes, lost_scan::modeName);
