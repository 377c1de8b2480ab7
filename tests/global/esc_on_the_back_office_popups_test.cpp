// The keypads and lists the back office's dialogs and tabs open beside their fields, on the real
// window: a deposit refund's amount keypad and a credit bill's list of order numbers each put
// themselves away by one Esc, and the dialog or page beneath stays with the keys.
#include "esc_walk_fixture.h"

namespace esc_on_the_back_office_popups_test {

using esc_on_the_window_test::EscInTheBackOfficeTest;

class EscOnTheBackOfficePopupsTest : public EscInTheBackOfficeTest {
protected:
    void serveLogin() override
    {
        EscInTheBackOfficeTest::serveLogin();
        // A credit bill that paid three orders.
        Json bill = {{"creditOrderId", "B1"}, {"creditUserId", "U0"}, {"creditUserName", "王芳"}, {"creditAmount", 1330},
                     {"remainRepaidAmount", 1230}, {"repayAmount", 100}, {"operateTime", "2026-12-01 12:30:00"},
                     {"status", "2"}, {"type", "1"},
                     {"busiOrderId", Json::array({"SO202612020001", "SO202612020002", "SO202612020003"})}};
        server.setReply(credit_replies::billPath, FakeReply::envelope("00", "ok", {{"rows", Json::array({bill})}, {"total", 1}}));
    }
};
CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscOnTheBackOfficePopupsTest);

TEST_F(EscOnTheBackOfficePopupsTest, aRefundsAmountKeypadAndABillsOrderNumbersAreLeftByOneEsc)
{
    ASSERT_TRUE(open("titleBarButton_more", "/moreView"));
    ASSERT_TRUE(open("moreTile_earnest_money_deposit_title", "/earnestMoneyMain"));
    tapInTurn({QStringLiteral("earnestMoneyMainTab_1")});
    ASSERT_TRUE(passTime([&] { return onScreen("earnestMoneyDetailActions") != nullptr; }, 1000)) << "no deposit's detail";
    tapInTurn({QStringLiteral("earnestMoneyDetailRefund")});
    const auto keysInTheRefund = keysInDialog("earnestMoneyDetailRefundBody");
    ASSERT_TRUE(passTime([&] { return !RequestLoading::isShown() && keysInTheRefund(); }, 1000)) << focusName().toStdString();
    panelWalk("the refund's amount keypad", {QStringLiteral("earnestMoneyDetailRefundAmount")},
              "customNumericKeyboard", keysInTheRefund);
    EXPECT_EQ(openDialogs(), 1) << "the refund stays open";
    ASSERT_TRUE(escape());
    ASSERT_TRUE(until([&] { return openDialogs() == 0 && focusIn(QStringLiteral("/earnestMoneyMain")); }, 5000)) << focusName().toStdString();
    ASSERT_TRUE(backTo("/moreView")) << focusName().toStdString();

    ASSERT_TRUE(open("moreTile_account_management", "/accountManagerView"));
    tapInTurn({QStringLiteral("accountManagerTab_1")});
    ASSERT_TRUE(passTime([&] { return onScreen("accountOrdersNumbers_0_label") != nullptr; }, 1000)) << "no bill";
    panelWalk("a bill's order numbers", {QStringLiteral("accountOrdersNumbers_0_label")}, "accountOrdersNumbers_0_order0",
              keysIn("/accountManagerView"));
    EXPECT_EQ(currentRoute(), QStringLiteral("/accountManagerView"));
    EXPECT_TRUE(server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/refundDeposit")).isEmpty());
    EXPECT_EQ(walks, 2);
}

} // namespace esc_on_the_back_office_popups_test
