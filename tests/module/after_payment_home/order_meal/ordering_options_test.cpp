// The option dialog's voucher question on the ordering page's own cart: the revocation goes to the
// merchant server and the voucher line leaves the cart.

#include "ordering_options_fixture.h"

// Closes the option session of a voucher line twice, first refusing the question and then
// accepting it. The refusal must leave the dialog open and send no request. The acceptance must
// post one revocation carrying VR-1, close the dialog and drop the voucher line, so that the
// noodle line is what remains in the cart.
TEST_F(OrderingOptionsTest, aVoucherLineAsksAndRevokesItsVoucherThroughTheDineInCartBeforeClosing)
{
    AfterShoppingTrolleyLogic &cart = openCart({voucherLine(), optionsFixtureLine("noodle", "n-l")});
    ASSERT_EQ(cart.goodsList.size(), 2);
    QStringList asked;
    bool answer = false;
    // The lambda holds the answer by reference, so changing the variable later changes the reply
    // without installing a second confirm function. The three texts are joined with "|" to check
    // them in one comparison.
    setOptionsConfirmForTest([&](QString title, QString message, QString confirm) -> QCoro::Task<bool> {
        asked << title + "|" + message + "|" + confirm;
        co_return answer;
    });
    server.setReply("/shop/tessaryBusi/v1/revokeVerificationCouponFirst", FakeReply::envelope("00"));

    const int dialog = showStandIn(OptionsLineSession::mainTag);
    OptionsLineSession session(voucherLine());
    EXPECT_FALSE(QCoro::waitFor(session.close()));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], tr("coupon_delete_cancel_title_tips") + "|"
                            + Messages::text("coupon_delete_cancel_content_tips", {"牛肉面 Beef noodles"}) + "|"
                            + tr("coupon_delete_cancel_tips"));
    EXPECT_TRUE(OverlayManager::instance().contains(dialog));
    EXPECT_EQ(server.requestsTo("/shop/tessaryBusi/v1/revokeVerificationCouponFirst").size(), 0);

    answer = true;
    EXPECT_TRUE(QCoro::waitFor(session.close()));
    const auto revokes = server.requestsTo("/shop/tessaryBusi/v1/revokeVerificationCouponFirst");
    ASSERT_EQ(revokes.size(), 1);
    EXPECT_TRUE(revokes[0].bodyText().contains("VR-1"));
    EXPECT_FALSE(OverlayManager::instance().contains(dialog));
    ASSERT_EQ(cart.goodsList.size(), 1);
    EXPECT_EQ(cart.goodsList[0].skuId, QStringLiteral("n-l"));
}
