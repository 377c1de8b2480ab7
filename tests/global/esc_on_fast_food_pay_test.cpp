// Esc on the real window over the dialogs of paying: the fast-food checkout, an open order's
// payment in the order records and the pay-first counter, each dialog reached by the taps a
// cashier makes over what the server lists: the pay dialogs after the plate number a first
// payment asks, the shop's activities and a dish's campaigns, a member with a coupon, a dish whose
// price is set at the counter and a credit customer. One Esc closes each, nothing is paid or sent
// on, and the page keeps the keys.
#include "esc_walk_fixture.h"

namespace esc_on_fast_food_pay_test {

using esc_on_the_window_test::EscOnFastFoodTest;

const QString firstPayPath = QStringLiteral("shop/tessaryBusi/v1/firstPayPay");
const QString submitOrderPath = QStringLiteral("shop/tessaryBusi/v1/submitOrder");
const QString orderViewPath = QStringLiteral("shop/tessaryBusi/v1/orderView");

// Fast food in a shop with credit on: its pay methods cash, scan and credit; one activity; a
// member found by the digits typed, holding a coupon; the dishes priced at the counter; one
// credit customer found by the tail of a phone number.
class EscOnFastFoodPayTest : public EscOnFastFoodTest {
protected:
    Json shopConfig() const override
    {
        Json config = EscOnFastFoodTest::shopConfig();
        config["creditStatus"] = "1";
        return config;
    }
    void serveLogin() override
    {
        EscOnFastFoodTest::serveLogin();
        server.setReply("shop/shopManage/v1/shopPaymentList",
                        FakeReply::envelope("00", "ok",
                                            {{"rows", Json::array({payMethod("c1", "1", "现金"), payMethod("s1", "2", "扫码支付"),
                                                                   payMethod("o1", "8", "挂账")})}}));
        server.setReply("marketing/market/v1/cashierActList",
                        FakeReply::envelope("00", "ok",
                                            {{"data", Json::array({{{"activityId", "A1"}, {"activityName", "满30减5"},
                                                                    {"activityType", "1"}, {"isUnionVip", "1"},
                                                                    {"isUnionManual", "1"}}})}}));
        server.setReply("vip/memberMgt/v1/listSimpleMember",
                        FakeReply::envelope("00", "ok",
                                            {{"data", Json::array({{{"memberId", "VM1"}, {"name", "李雷"}, {"tel", "13800000001"}}})}}));
        server.setReply("vip/memberMgt/v1/queryMember",
                        FakeReply::envelope("00", "ok",
                                            {{"data", {{"memberId", "VM1"}, {"name", "李雷"}, {"tel", "13800000001"},
                                                       {"countryDialCode", "86"}, {"levelName", "金卡会员"}, {"balanceSum", 12000},
                                                       {"cardType", "0"}, {"cardNo", "NO.8866"}}}}));
        // The member's coupon, and the same one found usable on the cart's goods.
        const Json coupons = Json::array({{{"couponEntityId", "CE0"}, {"couponName", "满50减5"}, {"couponType", "0001"},
                                           {"couponAmount", 500}, {"isThreshold", "1"}, {"lowerThreshold", 5000},
                                           {"effectiveTimeEnd", "2027-12-31 23:59:59"}, {"used", "1"}}});
        server.setReply("marketing/market-coupon/v1/listCouponEntityByMember",
                        FakeReply::envelope("00", "ok", {{"data", {{"items", coupons}, {"total", 1}}}}));
        server.setReply("shop/tessaryBusi/v1/couponPreCheck", FakeReply::envelope("00", "ok", {{"couponCheckList", coupons}}));
        server.setReply("order/orderSale/v1/searchShopCreditUser",
                        FakeReply::envelope("00", "ok",
                                            {{"detail", Json::array({{{"creditUserId", "U1"}, {"userName", "客户1"},
                                                                      {"mobile", "13910001234"}, {"countryDialCode", "86"},
                                                                      {"creditLimit", 100000}, {"creditLimitUsed", 0},
                                                                      {"creditLimitAvailable", 100000},
                                                                      {"needPassword", "0"}}})}}));
        // Each dish's price is set at the counter.
        server.setResponder([](const CapturedRequest &r) -> std::optional<FakeReply> {
            std::optional<FakeReply> reply = fastFoodReply(r);
            if (reply && r.path.endsWith(QLatin1String("shop/goodsSearch/v1/queryGoodsSpu"))) {
                Json body = Json::parse(reply->body.toStdString());
                body["detail"]["isVariablePrice"] = "1";
                reply->body = QByteArray::fromStdString(body.dump());
            }
            if (reply && r.path.endsWith(orderViewPath)) {
                Json body = Json::parse(reply->body.toStdString());
                for (Json &line : body["detail"]["goodsList"])
                    line["isVariablePrice"] = "1";
                reply->body = QByteArray::fromStdString(body.dump());
            }
            return reply;
        });
    }
    // The pay method tiles are made again whenever the cart changes: named again before each walk
    // that starts on one.
    void payWalk(const char *label, const QStringList &taps, const std::function<bool()> &holderHasKeys, const char *shown)
    {
        ASSERT_TRUE(atRest());
        if (!onScreen(payMethodNames.first())) {
            ASSERT_TRUE(namePayMethods(payMethodNames)) << label;
        }
        dialogWalk(label, taps, holderHasKeys, shown);
    }
    // The pay method tiles `methods` (cash, scan, credit) of an unpaid bill: the cash amount (after
    // `beforeCash`, the plate number a first payment asks answered by taps); the scan dialog; the
    // credit customer's search, the customers it found and the credit amount for the one picked:
    // each closed by one Esc, and `holderHasKeys` again; nothing is paid. The checkouts' tiles are
    // named before each walk that starts on one (`checkoutTiles`).
    void payDialogsWalk(const std::function<bool()> &holderHasKeys, const QStringList &methods, const QStringList &beforeCash,
                        bool checkoutTiles)
    {
        const QStringList search{methods.at(2), QStringLiteral("searchOnAccountKey_1"), QStringLiteral("searchOnAccountKey_2"),
                                 QStringLiteral("searchOnAccountKey_3"), QStringLiteral("searchOnAccountKey_4"),
                                 QStringLiteral("searchOnAccountDetermine")};
        const std::tuple<const char *, QStringList, const char *> payments[] = {
            {"the cash amount", QStringList{methods.at(0)} + beforeCash, "payOrderCrashDialog"},
            {"the scan dialog", {methods.at(1)}, "scanPayByTextFormDialog"},
            {"the credit customer's search", {methods.at(2)}, "searchOnAccountDialog"},
            {"the credit customers found", search, "selectAccounterDialog"},
            {"the credit amount", search + QStringList{QStringLiteral("selectAccounterTile0"), QStringLiteral("selectAccounterDetermine")},
             "payOnAccountDialog"},
        };
        for (const auto &[label, taps, shown] : payments) {
            if (checkoutTiles)
                payWalk(label, taps, holderHasKeys, shown);
            else
                dialogWalk(label, taps, holderHasKeys, shown);
            if (HasFatalFailure())
                return;
        }
        // Esc on the scan dialog is no failed scan.
        EXPECT_FALSE(toastsSeen.contains(Messages::text("vip_scanFailedToast")));
        EXPECT_EQ(payRequests(), 0) << "Esc paid";
    }
    const QStringList plateAnswered{QStringLiteral("orderShortCodeKey_1"), QStringLiteral("orderShortCodeConfirm")};
    // The member button of the pay view, and the member's digits typed on the search's keys.
    const QStringList memberSearch{QStringLiteral("memberCardButton"), QStringLiteral("memberInquiryKey_1"),
                                   QStringLiteral("memberInquiryKey_3"), QStringLiteral("memberInquiryKey_8"),
                                   QStringLiteral("memberInquiryKey_0"), QStringLiteral("memberInquiryConfirm")};
    QStringList payMethodNames{QStringLiteral("payMethodCash"), QStringLiteral("payMethodScan"), QStringLiteral("payMethodCredit")};
    int payRequests() const { return int(server.requestsTo(firstPayPath).size() + server.requestsTo(submitOrderPath).size()); }
};

CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscOnFastFoodPayTest);

// On the goods: the activity choice of the cart's strip and the price of a dish set at the counter.
// In the pay mode: a first payment asks the plate number, answered by taps; then the cash amount
// and the scan dialog each close by one Esc and nothing is paid; the member found by its digits
// shows its coupons in the member payment, whose coupon rules close by one Esc over it; the
// credit customer's search, its pick list and the credit amount close by one Esc each.
TEST_F(EscOnFastFoodPayTest, itsPayDialogsCloseByOneEscAndNothingIsPaid)
{
    oneDishOnTheCart();
    if (HasFatalFailure())
        return;
    const auto onFastFood = keysIn("/quickMealMain");
    ASSERT_TRUE(passTime([&] { return onScreen("quickMealActivityButton") != nullptr; }, 1000)) << "no activity strip";
    const qsizetype views = server.requestsTo(orderViewPath).size();
    dialogWalk("the activity choice", {QStringLiteral("quickMealActivityButton")}, onFastFood, "switchMarketingCampaignsDialog");
    if (HasFatalFailure())
        return;
    dialogWalk("a dish's price", {QStringLiteral("quickMealEditPriceButton")}, onFastFood, "editPriceDialog");
    if (HasFatalFailure())
        return;
    EXPECT_EQ(server.requestsTo(orderViewPath).size(), views) << "Esc chose an activity or changed a price";

    toThePayMode();
    if (HasFatalFailure())
        return;
    payDialogsWalk(onFastFood, payMethodNames, plateAnswered, true);
    if (HasFatalFailure())
        return;

    // The member found by its digits: the member payment with its coupon, then the coupon's rules.
    dialogWalk("the member payment after the search", memberSearch, onFastFood, "memberCoupon_0");
    if (HasFatalFailure())
        return;
    dialogWalk("the member payment", {QStringLiteral("memberCardButton")}, onFastFood, "memberCoupon_0");
    if (HasFatalFailure())
        return;
    tapInTurn({QStringLiteral("memberCardButton")});
    if (HasFatalFailure())
        return;
    const auto keysInTheMemberPayment = [this] { return onScreen("memberDetailPayDialog") != nullptr && focusInADialog(); };
    ASSERT_TRUE(passTime([&] { return !RequestLoading::isShown() && keysInTheMemberPayment() && onScreen("couponCardRules"); }, 1000))
        << focusName().toStdString();
    dialogWalk("the coupon's rules", {QStringLiteral("couponCardRules")}, keysInTheMemberPayment, "couponRulesDialog");
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(escape());
    ASSERT_TRUE(until(onFastFood, 5000)) << focusName().toStdString();
    EXPECT_EQ(openDialogs(), 0);
    EXPECT_EQ(payRequests(), 0) << "Esc paid";
    EXPECT_EQ(walks, 2 + 5 + 3);
}

// An order taken at the counter and not paid yet, in the order records reached from fast food:
// its detail's "去支付" opens the order's payment, which closes by one Esc; over it, its cash
// amount, its scan dialog and its credit customer's search, pick list and amount close by one Esc
// each, the payment keeps the keys, and nothing is paid.
TEST_F(EscOnFastFoodPayTest, anOpenOrdersPaymentAndItsDialogsCloseByOneEscEach)
{
    const Json rows = Json::array({{{"goodOrderNo", "NO1"}, {"shortCode", "101"}, {"status", "1"},
                                    {"orderAmount", "17.60"}, {"orderTime", "2026-12-31 10:00:00"}}});
    server.setReply("shop/tessaryBusi/v1/listCashierOrder",
                    FakeReply::envelope("00", "ok", {{"rows", rows}, {"detail", {{"orderNum", 1}}}, {"total", 1}}));
    const Json detail = {{"busiOrderId", "B1"}, {"goodOrderNo", "NO1"}, {"status", "1"}, {"checkoutType", "1"},
                         {"orderFlag", "1"}, {"serviceType", "1"}, {"totalAmount", 1760}, {"orderAmount", 1760},
                         {"paymentNameVoList", Json::array()}};
    server.setReply("shop/tessaryBusi/v1/orderH5Detail", FakeReply::envelope("00", QString(), {{"detail", detail}}));
    server.setReply("shop/tessaryBusi/v1/listPayList", FakeReply::envelope("00", "ok", {{"rows", Json::array()}}));
    server.setReply("shop/tessaryBusi/v1/goodDetailsH5",
                    FakeReply::envelope("00", QString(),
                                        {{"rows", Json::array({{{"goodsId", "G1"}, {"spuName", "牛肉面"}, {"skuNum", 2},
                                                                {"payPrice", "880"}}})}}));
    const QString fastFood = QStringLiteral("/quickMealMain");
    ASSERT_TRUE(tap("titleBarButton_modeSwitch"));
    ASSERT_TRUE(passTime([&] { return currentRoute() == fastFood && focusIn(fastFood); }, 2000)) << routes().join(u' ').toStdString();
    ASSERT_TRUE(open("titleBarButton_orders", "/orderDetailMain"));
    ASSERT_TRUE(passTime([&] { return onScreen("orderDetailLeft") != nullptr; }, 1000)) << "no order's detail";
    const auto onTheRecords = keysIn("/orderDetailMain");
    dialogWalk("the order's payment", {QStringLiteral("orderDetailLeft")}, onTheRecords, "orderPayDialog");
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(tap("orderDetailLeft"));
    const auto keysInThePayment = [this] { return onScreen("orderPayDialog") != nullptr && focusInADialog(); };
    ASSERT_TRUE(passTime([&] { return !RequestLoading::isShown() && keysInThePayment() && onScreen("orderPayMethod2"); }, 1000))
        << focusName().toStdString();
    payDialogsWalk(keysInThePayment, {QStringLiteral("orderPayMethod0"), QStringLiteral("orderPayMethod1"), QStringLiteral("orderPayMethod2")},
                   {}, false);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(escape());
    ASSERT_TRUE(until(onTheRecords, 5000)) << focusName().toStdString();
    ASSERT_TRUE(backTo("/quickMealMain")) << focusName().toStdString();
    EXPECT_EQ(walks, 1 + 5);
}

// The pay-first counter of a shop that sells over the counter alone, with the same catalogue,
// pay methods, cart calculation, member and credit customer.
class EscOnThePayFirstCounterTest : public EscOnFastFoodPayTest {
protected:
    Json shopConfig() const override
    {
        Json config = EscOnFastFoodPayTest::shopConfig();
        config["businessModel"] = "1";
        return config;
    }
    QString homeRoute() const override { return QStringLiteral("/home"); }
    void serveLogin() override
    {
        EscOnFastFoodPayTest::serveLogin();
        serveCampaignTaggedCatalogue();
    }
};

CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscOnThePayFirstCounterTest);

// Its member search and a dish's campaigns; with a dish on the cart, its price set at the counter,
// and the pay view, which leads back to the goods by one Esc; in the pay view, the plate number
// asked by the bill's title and by a first payment closes by one Esc and no pay dialog follows;
// answered, the cash amount, the scan dialog, the credit customer's search, its pick list and
// amount, and the member payment after the member search close by one Esc each; nothing is paid.
TEST_F(EscOnThePayFirstCounterTest, itsPlateNumberPayDialogsAndMemberSearchCloseByOneEscEach)
{
    const QString home = QStringLiteral("/home");
    const auto onTheCounter = keysIn("/home");
    dialogWalk("the member search", {QStringLiteral("consumerVipButton")}, onTheCounter, "memberInquiryDialog");
    if (HasFatalFailure())
        return;
    dialogWalk("a dish's campaigns", {QStringLiteral("campaignTagArea")}, onTheCounter, "viewMarketingCampaignsDialog");
    if (HasFatalFailure())
        return;
    tapInTurn({QStringLiteral("goodsCell")});
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(passTime([&] { return onScreen("lineBlock0") != nullptr && !RequestLoading::isShown(); }, 2000)) << "the dish is not on the cart";
    ASSERT_TRUE(atRest());
    const qsizetype views = server.requestsTo(orderViewPath).size();
    dialogWalk("a dish's price", {QStringLiteral("advanceEditPriceButton")}, onTheCounter, "editPriceDialog");
    if (HasFatalFailure())
        return;
    EXPECT_EQ(server.requestsTo(orderViewPath).size(), views) << "Esc changed the price";
    innerWalk("the pay view", {QStringLiteral("quickPayLast")}, "advancePayMain", "advanceGoodsRegion", home);
    if (HasFatalFailure())
        return;
    tapInTurn({QStringLiteral("quickPayLast")});
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(passTime([&] { return onScreen("advancePayMain") && onScreen("payTypeItem") && !RequestLoading::isShown(); }, 1000));
    dialogWalk("the plate number of the bill's title", {QStringLiteral("orderTitleTap")}, onTheCounter, "orderShortCode");
    if (HasFatalFailure())
        return;
    payWalk("the plate number a first payment asks", {QStringLiteral("payMethodCash")}, onTheCounter, "orderShortCode");
    if (HasFatalFailure())
        return;
    payDialogsWalk(onTheCounter, payMethodNames, plateAnswered, true);
    if (HasFatalFailure())
        return;
    payWalk("the member payment after the search", memberSearch, onTheCounter, "memberDetailPayDialog");
    if (HasFatalFailure())
        return;
    EXPECT_EQ(payRequests(), 0) << "Esc paid";
    EXPECT_EQ(walks, 2 + 1 + 1 + 1 + 7);
}

} // namespace esc_on_fast_food_pay_test
