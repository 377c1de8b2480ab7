// What a payment opens over the dine-in checkout, on the real window: a scanned code the server
// answers as failed shows "支付失败", which one Esc closes without paying again; a bill with a dish
// held until called asks first whether to go on, and one Esc stops the payment. The page keeps the
// keys.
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

TEST_F(EscOnPaymentOutcomesTest, theHeldDishQuestionClosesByOneEscAndStopsThePayment)
{
    const Json lines = Json::array({{{"itemId", "i-1"}, {"skuName", "宫保鸡丁"}, {"price", 3800}, {"num", 1}, {"spuType", "0"},
                                     {"waitStatus", "0"}}});
    server.setReply("shop/tessaryBusi/v1/previewOrderInfo",
                    FakeReply::envelope("00", "ok", {{"busiOrderId", "B12"}, {"goodsList", lines}, {"totalGoodsAmount", 3800},
                                                     {"goodsAmount", 3800}, {"totalAmount", 3800}}));
    openTheCheckout();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(namePayMethods({QStringLiteral("payMethodCash"), QStringLiteral("payMethodScan")}));
    // Esc answers no: neither the cash dialog nor the scan dialog follows.
    dialogWalk("the held dish question before cash", {QStringLiteral("payMethodCash")}, keysIn("/afterAccountCashier"));
    dialogWalk("the held dish question before a scan", {QStringLiteral("payMethodScan")}, keysIn("/afterAccountCashier"));
    EXPECT_EQ(onScreen("scanPayByTextFormDialog"), nullptr);
    EXPECT_TRUE(server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/postOrderPay")).isEmpty());
    EXPECT_EQ(walks, 2);
}

} // namespace esc_on_payment_outcomes_test
