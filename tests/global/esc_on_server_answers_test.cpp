// Esc on the real window over the notices a server's answer opens, each reached as a cashier
// reaches it: a delivery ticket scanned at the pass (its code refused, then marked done); on the
// dine-in checkout of a bill the server lists as paid in part, the free order that can no longer be
// given; a cash payment whose reply is lost, asked about by its request id until its wait runs
// out of time; on fast food, an order the server refuses when its payment starts. One Esc closes
// each, nothing else opens, no payment or order is sent again, and the page beneath has the keys.
#include "esc_walk_fixture.h"

namespace esc_on_server_answers_test {

using esc_on_the_window_test::EscOnFastFoodTest;
using esc_on_the_window_test::EscOnTheDineInCheckoutTest;

const QString cookingPath = QStringLiteral("shop/tessaryBusi/v1/cookingFinished");
const QString postOrderPayPath = QStringLiteral("shop/tessaryBusi/v1/postOrderPay");
const QString revokePath = QStringLiteral("shop/tessaryBusi/v1/revokePostOrderPay");
const QString queryPayListPath = QStringLiteral("shop/tessaryBusi/v1/queryPayList");

// What the walks of both roads share: the cash tile's payment of the amount its dialog offers.
template <class Road> class ServerAnswersWalks : public Road {
protected:
    // `taps` from the cash tile to its amount dialog, then its confirm.
    void cashAmountConfirmed(const QStringList &taps)
    {
        this->tapInTurn(taps);
        if (this->HasFatalFailure())
            return;
        ASSERT_TRUE(this->passTime([&] { return this->onScreen("payOrderCrashConfirm") != nullptr; }, 1000)) << "no cash amount";
        this->tapInTurn({QStringLiteral("payOrderCrashConfirm")});
    }
};

// The tables with table C12 to settle, of which the server lists ¥10 paid in cash.
class EscOnServerAnswersTest : public ServerAnswersWalks<EscOnTheDineInCheckoutTest> {
protected:
    void serveLogin() override
    {
        EscOnTheDineInCheckoutTest::serveLogin();
        const Json paid = {{"paymentName", "现金"}, {"payId", "P1"}, {"orderPayId", "OP1"}, {"busiOrderId", "B12"},
                           {"amount", 1000}, {"payAmount", 1000}, {"payStatus", "2"}, {"payType", "1"}};
        server.setReply(queryPayListPath, FakeReply::envelope("00", "ok", {{"payList", Json::array({paid})}}));
    }
    // A delivery ticket's code scanned over the tables: the notice the server's answer opens.
    void kitchenScanWalk(const char *label, const char *code, const char *shown)
    {
        const qsizetype before = server.requestsTo(cookingPath).size();
        openedWalk(label, [&] { ASSERT_TRUE(scan(QString::fromLatin1(code))); }, keysIn("/table"), shown);
        if (HasFatalFailure())
            return;
        const QList<CapturedRequest> sent = server.requestsTo(cookingPath);
        ASSERT_EQ(sent.size(), before + 1) << "the code is reported once";
        EXPECT_EQ(Json::parse(sent.last().bodyText().toStdString()).value("barCode", ""), code);
    }
};
CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscOnServerAnswersTest);

TEST_F(EscOnServerAnswersTest, theKitchenScansAndTheCheckoutsNoticesCloseByOneEscAndNothingIsSentAgain)
{
    // The pass scans a Meituan ticket the server refuses, then one it marks done (a notice that
    // closes itself a second later on the program's clock, which stands still here).
    server.setReply(cookingPath, FakeReply::envelope("99", "该订单已出餐"));
    kitchenScanWalk("a kitchen scan the server refuses", "M20270101001", "scanCodeFailDialog");
    if (HasFatalFailure())
        return;
    server.setReply(cookingPath, FakeReply::envelope("00", "ok"));
    kitchenScanWalk("a kitchen scan the server marks done", "M20270101002", "waiMaiChuCanSuccessDialog");
    if (HasFatalFailure())
        return;

    const QString checkout = QStringLiteral("/afterAccountCashier");
    openTheCheckout();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(namePayMethods({QStringLiteral("payMethodCash"), QStringLiteral("payMethodScan")}));
    // A bill with a payment in the server's list cannot be given free: the notice says so.
    dialogWalk("the free order of a bill paid in part", {QStringLiteral("discountEntry10")}, keysIn("/afterAccountCashier"),
               "iKnowDialog");
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/operateCashierDiscount")).isEmpty()) << "Esc gave a discount";

    // The cash payment's reply is lost: the wait asks the server about it by its request id (the
    // server knows no outcome) until its time runs out.
    server.setReply(postOrderPayPath, FakeReply::drop());
    qsizetype listsAsked = 0;
    openedWalk("a payment's wait that runs out of time", [&] {
        cashAmountConfirmed({QStringLiteral("payMethodCash")});
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(passTime([&] { return onScreen("afterWaitPaymentDialog") != nullptr; }, 5000))
            << "no wait: " << openNames().join(u' ').toStdString();
        // Its 45 seconds pass on the program's clock: many steps of the event loop.
        ASSERT_TRUE(passTime([&] { return onScreen("payQueryTimeoutDialog") != nullptr; }, 60000, 100000))
            << "the wait did not run out: " << openNames().join(u' ').toStdString();
        listsAsked = server.requestsTo(queryPayListPath).size();
    }, keysIn("/afterAccountCashier"), "payQueryTimeoutDialog");
    if (HasFatalFailure())
        return;
    EXPECT_EQ(server.requestsTo(postOrderPayPath).size(), 1) << "the payment is sent once";
    EXPECT_TRUE(server.requestsTo(revokePath).isEmpty()) << "Esc cancelled the payment";
    // Esc does what the close mark does: the bill's payments are asked again, the payment left pending.
    ASSERT_TRUE(atRest());
    EXPECT_EQ(server.requestsTo(queryPayListPath).size(), listsAsked + 1);
    EXPECT_EQ(currentRoute(), checkout);
    EXPECT_EQ(walks, 4);
}

// Fast food with one dish on the cart, whose first payment submits the order.
class EscOnARefusedFastFoodOrderTest : public ServerAnswersWalks<EscOnFastFoodTest> {};
CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscOnARefusedFastFoodOrderTest);

// The cash tile, the plate number and the cash amount confirmed: the server refuses the order
// (its goods changed). One Esc does what the notice's one button does: the cart is calculated
// again once, and the notice closes; no order is submitted again and nothing is paid.
TEST_F(EscOnARefusedFastFoodOrderTest, theRefusedOrdersNoticeClosesByOneEscAndRecalculatesTheCartOnce)
{
    const QString submitPath = QStringLiteral("shop/tessaryBusi/v1/submitOrder");
    const QString orderViewPath = QStringLiteral("shop/tessaryBusi/v1/orderView");
    server.setReply(submitPath, FakeReply::envelope("NEB0001", "商品信息已变更,请重新下单"));
    oneDishOnTheCart();
    if (HasFatalFailure())
        return;
    toThePayMode();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(namePayMethods({QStringLiteral("payMethodCash"), QStringLiteral("payMethodScan")}));
    qsizetype views = 0;
    openedWalk("an order the server refuses", [&] {
        cashAmountConfirmed({QStringLiteral("payMethodCash"), QStringLiteral("orderShortCodeKey_1"), QStringLiteral("orderShortCodeConfirm")});
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(passTime([&] { return onScreen("submitOrderAbnormalTip") != nullptr; }, 2000))
            << "no notice: " << openNames().join(u' ').toStdString();
        views = server.requestsTo(orderViewPath).size();
    }, keysIn("/quickMealMain"), "submitOrderAbnormalTip");
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(atRest());
    EXPECT_EQ(server.requestsTo(orderViewPath).size(), views + 1) << "the cart is calculated again once";
    EXPECT_EQ(server.requestsTo(submitPath).size(), 1) << "the order is submitted once";
    EXPECT_TRUE(server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/firstPayPay")).isEmpty()) << "a payment was sent";
    EXPECT_EQ(QuickMealCartState::instance().inCartCounts().size(), 1) << "the cart stays";
    EXPECT_EQ(walks, 1);
}

} // namespace esc_on_server_answers_test
