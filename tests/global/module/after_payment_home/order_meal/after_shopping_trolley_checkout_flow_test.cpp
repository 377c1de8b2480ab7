// The dine-in ordering cart's ways into the dine-in checkout, which stands on it: the order-and-pay
// that moves to the checkout's page, and a cancelled order whose checkout lies under the ordering
// page, with the whole program wired.

#include "module/after_payment_home/order_meal/after_shopping_trolley_fixture.h"

#include "global/app_start.h"

#include "shared_process.h"

namespace dine_in_cart_checkout_flow {

using namespace dine_in_cart;

class DineInCartCheckoutFlowTest : public PlacementTest {
protected:
    void SetUp() override
    {
        PlacementTest::SetUp();
        AppStart::installServices();
        StaffPermissionHelper::setGate(&gate);
    }
};

TEST_F(DineInCartCheckoutFlowTest, sendFirstStaysWithTheOrderedGoodsAndOrderAndPayMovesToTheCheckout)
{
    server.setReply(placePath, FakeReply::envelope("00", "ok", {{"busiOrderId", "B3"}}));
    server.setReply("/shop/tessaryBusi/v1/previewOrderInfo",
                    FakeReply::envelope("00", "ok", {{"goodsList", {{{"spuId", "a"}, {"skuName", "A"}, {"num", 1}}}}}));
    AfterShoppingTrolleyLogic &cart = openTable("1");
    cart.addGoodsList(trolleyLine("a", 1000, 1));
    EXPECT_TRUE(cart.sendOrderFirstVisible());
    EXPECT_TRUE(cart.sendOrderFirstEnabled());
    cart.takeOrderAndContinue();
    clock.advance(500);
    ASSERT_TRUE(until([&] { return cart.oldGoodsList.has_value(); }));
    EXPECT_EQ(cart.oldGoodsList->size(), 1);
    EXPECT_EQ(cart.tableState(), QStringLiteral("2"));
    EXPECT_TRUE(cart.isAddMeal);
    EXPECT_EQ(cart.tableInfo->busiOrderId, QStringLiteral("B3"));
    EXPECT_EQ(bodyOf("/shop/tessaryBusi/v1/previewOrderInfo")["busiOrderId"], "B3");
    EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/notFound"));
    // Now the pay button goes to the checkout without an order.
    EXPECT_TRUE(cart.payGoesToCheckout());
    EXPECT_TRUE(cart.canPay());
    EXPECT_FALSE(cart.canPlaceOrder());

    cart.addGoodsList(trolleyLine("b", 500, 1));
    cart.takeOrderAndPay();
    clock.advance(500);
    ASSERT_TRUE(until([] { return AppNavigator::instance().currentRoute() == QStringLiteral("/afterAccountCashier"); }));
    EXPECT_EQ(server.requestsTo(QString::fromLatin1(placePath)).size(), 2);
}

TEST_F(DineInCartCheckoutFlowTest, cancellingTheOrderWithTheCheckoutOpenLogsItsMemberOutOfTheTable)
{
    StaffPermissionHelper::setGate(&gate);
    server.setDefaultReply(FakeReply::envelope("00", "ok"));
    AppNavigator &navigator = AppNavigator::instance();
    // Dishes added from the checkout: its page lies under the ordering page.
    TableInfo ordered = trolleyTable("T5", 2);
    ordered.tableStatus = QStringLiteral("2");
    ordered.busiOrderId = QStringLiteral("B5");
    navigator.push(QStringLiteral("/afterAccountCashier"), tableArgs(ordered));
    settle();
    ASSERT_TRUE(until([] { return ControllerRegistry::instance().contains(QStringLiteral("AfterAccountCashierLogic")); }));
    DetailInquiryEntity member;
    member.useMemberFlag = QStringLiteral("1");
    MemberInformationLogic::to()->addEntityList(member, QStringLiteral("T5"));
    ASSERT_TRUE(MemberInformationLogic::to()->contains(QStringLiteral("T5")));
    navigator.push(QStringLiteral("/afterOrderMeal"), tableArgs(ordered));
    settle();
    auto *cart = qobject_cast<AfterShoppingTrolleyLogic *>(
        ControllerRegistry::instance().find(QStringLiteral("AfterShoppingTrolleyLogic")));
    ASSERT_NE(cart, nullptr);
    ASSERT_TRUE(until([&] { return cart->tableInfo != nullptr; }));
    LogCapture log;
    const qsizetype previews = server.requestsTo(QStringLiteral("/shop/tessaryBusi/v1/previewOrderInfo")).size();
    ConsumerOrderActions::cancelOrder();
    answerDialog(true);
    EXPECT_FALSE(MemberInformationLogic::to()->contains(QStringLiteral("T5")));
    // The checkout reads its bill again, without the member. Other reloads may come first.
    EXPECT_TRUE(until([&] {
        const QList<CapturedRequest> asked = server.requestsTo(QStringLiteral("/shop/tessaryBusi/v1/previewOrderInfo"));
        return asked.size() > previews && std::any_of(asked.cbegin() + previews, asked.cend(), [](const CapturedRequest &r) {
                   return TrolleyJson::parse(r.body.toStdString())["logoutMember"] == "1";
               });
    }));
    EXPECT_TRUE(log.matching(QStringLiteral("DineInCheckoutHooks.logoutCheckoutMember")).isEmpty());
}

} // namespace dine_in_cart_checkout_flow

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(DineInCartCheckoutFlowTest);
