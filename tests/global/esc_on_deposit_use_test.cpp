// A deposit used at the dine-in checkout, on the real window: the deposit method's search, the
// list of the deposits it found, the confirmation of the one chosen, and a bound deposit's
// information and revoke warning each close by one Esc, and nothing is bound or unbound.
#include "esc_walk_fixture.h"

namespace esc_on_deposit_use_test {

using esc_on_the_window_test::EscOnTheDineInCheckoutTest;

const char *const searchPath = "shop/tessaryBusi/v1/queryDepositListInPay";
const char *const bindPath = "shop/tessaryBusi/v1/orderBindDeposit";
const char *const unbindPath = "shop/tessaryBusi/v1/orderUnBindDeposit";

class EscOnDepositUseTest : public EscOnTheDineInCheckoutTest {
protected:
    static Json depositHit(const char *id, qint64 remain)
    {
        return {{"depositId", id}, {"depositNo", std::string("DJ-") + id}, {"customerName", "王芳"},
                {"customerPhoneNo", "13912345678"}, {"totalAmount", remain}, {"remainAmount", remain},
                {"depositPayType", "2"}, {"depositPaymentName", "微信"}};
    }
    void serveLogin() override
    {
        EscOnTheDineInCheckoutTest::serveLogin();
        server.setReply("shop/shopManage/v1/shopPaymentList",
                        FakeReply::envelope("00", "ok",
                                            {{"rows", Json::array({payMethod("c1", "1", "现金"), payMethod("s1", "2", "扫码支付"),
                                                                   payMethod("d1", "12", "定金")})}}));
    }
    // The search's keys as a cashier taps them on its pad, then its confirm.
    static QStringList searchFor(const char *digits)
    {
        QStringList taps{QStringLiteral("payMethodDeposit")};
        for (const char *d = digits; *d; ++d)
            taps << QStringLiteral("confirmPadKey_") + QLatin1Char(*d);
        taps << QStringLiteral("confirmPadKey_queRen");
        return taps;
    }
    // Names the revoke of the paid line whose caption reads `caption`.
    bool nameBillAction(const QString &caption, const char *name)
    {
        for (QQuickItem *line : findAll(QStringLiteral("billPaidRow"))) {
            QQuickItem *text = findIn(line, QStringLiteral("billDetailCaption"));
            QQuickItem *action = findIn(line, QStringLiteral("billDetailAction"));
            if (text && action && drawn(action) && text->property("text").toString() == caption) {
                action->setObjectName(QString::fromLatin1(name));
                return true;
            }
        }
        return false;
    }
    static QQuickItem *findIn(QQuickItem *item, const QString &name)
    {
        for (QQuickItem *child : item->childItems()) {
            if (child->objectName() == name)
                return child;
            if (QQuickItem *found = findIn(child, name))
                return found;
        }
        return nullptr;
    }
};
CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscOnDepositUseTest);

TEST_F(EscOnDepositUseTest, theSearchTheListAndTheConfirmationCloseByOneEscAndBindNothing)
{
    openTheCheckout();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(namePayMethods({QStringLiteral("payMethodCash"), QStringLiteral("payMethodScan"), QStringLiteral("payMethodDeposit")}));
    const auto checkout = keysIn("/afterAccountCashier");
    dialogWalk("the deposit search", {QStringLiteral("payMethodDeposit")}, checkout);
    // Two deposits found: the list to choose from.
    server.setReply(searchPath, FakeReply::envelope("00", "ok", {{"rows", {depositHit("D1", 9900), depositHit("D2", 3000)}}}));
    dialogWalk("the deposits found", searchFor("1391"), checkout, "earnestMoneyOrderListCard1");
    // One found: it is chosen, and its use asks to be confirmed.
    server.setReply(searchPath, FakeReply::envelope("00", "ok", {{"rows", {depositHit("D2", 3000)}}}));
    dialogWalk("the deposit's confirmation", searchFor("1391"), checkout, "earnestMoneyConsumptionConfirm");
    EXPECT_EQ(requests(searchPath), 2);
    EXPECT_EQ(requests(bindPath), 0) << "nothing is bound by an Esc";
    EXPECT_EQ(walks, 3);
}

// The bill lists a deposit already bound and paid: the deposit's number shows its information, and
// revoking its payment warns first that the money goes back to the deposit; each closes by one Esc,
// and the deposit and its payment stay on the bill.
TEST_F(EscOnDepositUseTest, aBoundDepositsInformationAndRevokeWarningCloseByOneEsc)
{
    const Json lines = Json::array({{{"itemId", "i-1"}, {"skuName", "宫保鸡丁"}, {"price", 3800}, {"num", 1}, {"spuType", "0"}}});
    Json bound = depositHit("D2", 3000);
    bound["deductedAmount"] = 3000;
    server.setReply("shop/tessaryBusi/v1/previewOrderInfo",
                    FakeReply::envelope("00", "ok", {{"busiOrderId", "B12"}, {"goodsList", lines}, {"totalGoodsAmount", 3800},
                                                     {"goodsAmount", 3800}, {"totalAmount", 3800},
                                                     {"tessaryDepositList", Json::array({bound})}}));
    server.setReply("shop/tessaryBusi/v1/queryPayList",
                    FakeReply::envelope("00", "ok",
                                        {{"payList", Json::array({{{"payId", "P1"}, {"payType", "q"}, {"payStatus", "2"},
                                                                   {"payAmount", 3000}, {"amount", 3000},
                                                                   {"paymentName", "定金"}}})}}));
    openTheCheckout();
    if (HasFatalFailure())
        return;
    const auto checkout = keysIn("/afterAccountCashier");
    ASSERT_TRUE(passTime([&] { return onScreen("depositCheckoutInfo") != nullptr; }, 1000)) << "no deposit on the bill";
    dialogWalk("a bound deposit's information", {QStringLiteral("depositCheckoutInfo")}, checkout);
    ASSERT_TRUE(nameBillAction(QStringLiteral("定金"), "depositPaymentRevoke")) << "no revoke on the deposit's payment";
    const int before = int(server.requests().size());
    dialogWalk("the deposit payment's revoke warning", {QStringLiteral("depositPaymentRevoke")}, checkout);
    for (const CapturedRequest &r : server.requests().mid(before))
        EXPECT_FALSE(r.path.contains(QLatin1String("revoke"), Qt::CaseInsensitive) || r.path.endsWith(QLatin1String(unbindPath)))
            << "sent on an Esc: " << r.path.toStdString();
    EXPECT_EQ(requests(unbindPath), 0) << "nothing is unbound by an Esc";
    EXPECT_NE(onScreen("depositCheckoutInfo"), nullptr) << "the deposit stays on the bill";
    EXPECT_EQ(walks, 2);
}

} // namespace esc_on_deposit_use_test
