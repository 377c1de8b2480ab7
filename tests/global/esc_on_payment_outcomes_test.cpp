// What a payment's outcome opens over the dine-in checkout, on the real window: a scanned code the
// server answers as failed shows "支付失败", which one Esc closes without paying again; the page
// keeps the keys.
#include "esc_walk_fixture.h"

namespace esc_on_payment_outcomes_test {

using esc_on_the_window_test::EscOnTheDineInCheckoutTest;

class EscOnPaymentOutcomesTest : public EscOnTheDineInCheckoutTest {};
CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscOnPaymentOutcomesTest);

TEST_F(EscOnPaymentOutcomesTest, aFailedPaymentsNoticeClosesByOneEscAndNothingIsPaidAgain)
{
    const QString payPath = QStringLiteral("shop/tessaryBusi/v1/postOrderPay");
    server.setReply(payPath, FakeReply::envelope("00", "ok", {{"payId", "P9"}, {"payStatus", "3"}, {"amount", 3800}}));
    openTheCheckout();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(namePayMethods({QStringLiteral("payMethodCash"), QStringLiteral("payMethodScan")}));
    ASSERT_TRUE(tap("payMethodScan"));
    ASSERT_TRUE(passTime([&] { return onScreen("scanPayByTextFormDialog") && focusInADialog(); }, 1000)) << focusName().toStdString();
    ASSERT_TRUE(settled());
    ASSERT_TRUE(scan(QStringLiteral("134567890123456789")));
    ASSERT_TRUE(passTime([&] { return onScreen("payFailedDialog") && focusInADialog() && !RequestLoading::isShown(); }, 2000))
        << openNames().join(u' ').toStdString() << ", the focus in " << focusName().toStdString();
    EXPECT_EQ(onScreen("scanPayByTextFormDialog"), nullptr) << "the scan dialog gave its place to the notice";
    ASSERT_TRUE(atRest());
    recordOpenDialogs();
    ASSERT_TRUE(escape());
    ASSERT_TRUE(until([&] { return openDialogs() == 0; }, 5000)) << "still open after one Esc: " << openNames().join(u' ').toStdString();
    ASSERT_TRUE(until(keysIn("/afterAccountCashier"), 5000)) << focusName().toStdString();
    ASSERT_TRUE(settled());
    EXPECT_EQ(openDialogs(), 0) << "nothing else opens";
    EXPECT_EQ(server.requestsTo(payPath).size(), 1) << "the payment is sent once";
    EXPECT_EQ(currentRoute(), QStringLiteral("/afterAccountCashier"));
}

} // namespace esc_on_payment_outcomes_test
