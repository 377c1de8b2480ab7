// The fast-food cart calculation against the fake merchant server: the request body, the sequence
// guard with answers out of order, the activity and coupon refusals, a reply without lines, the
// order in which an answer is applied and the member views following each answer.

#include "quick_meal_fixture.h"

#include "log_capture.h"

#include "module/member/member_benefits_logic.h"
#include "module/member/member_information_logic.h"

#include <QSignalSpy>

namespace {

// Test base that puts a fixed merchant login on top of the shared stage, so the shop and merchant
// ids in a request body are known in advance.
class QuickMealCalculationTest : public QuickMealStageTest {
protected:
    // The base class sets up its stage first and the login is saved after it. The request body
    // test then expects exactly these two values under "shopId" and "merchId".
    void SetUp() override
    {
        QuickMealStageTest::SetUp();
        LoginResponseEntity login;
        login.shopId = QStringLiteral("shop-9");
        login.merchId = QStringLiteral("merch-3");
        UserInfoManager::instance().saveLoginInfo(login);
    }
    // A set meal with one fixed and one chosen item.
    static GoodsInfo setMeal()
    {
        // The two items differ in where they sit and what they carry: the fixed one goes into
        // fixedSkuList without a set id, the chosen one into optionalSkuList with the packageSetId
        // of the set it was picked from. The body test reads one value from each list, so both
        // must stay filled.
        GoodsInfo line = quickMealLine("combo", "c-1", 1, "3");
        line.itemId = QStringLiteral("5170000000000123");
        SubGoodsInfo fixed;
        fixed.skuId = QStringLiteral("f-1");
        fixed.skuName = QStringLiteral("Soup");
        fixed.num = 1;
        SubGoodsInfo chosen;
        chosen.skuId = QStringLiteral("o-1");
        chosen.skuName = QStringLiteral("Tea");
        chosen.num = 1;
        chosen.packageSetId = QStringLiteral("set-1");
        line.fixedSkuList = QList<SubGoodsInfo>{fixed};
        line.optionalSkuList = QList<SubGoodsInfo>{chosen};
        return line;
    }
};

} // namespace

// Builds the body twice from the same cart, once with every optional part and once without. It
// separates three ways a missing value travels: the key left out, the key present with null, and
// the key present with empty text.
TEST_F(QuickMealCalculationTest, theRequestBodyCarriesItsKeysInOrderWithAndWithoutDiscountAndCoupon)
{
    // The wire form the merchant server reads, key by key.
    const QStringList allKeys{"goodsInfo", "remark", "orderDiscount", "shopId", "merchId", "activityType", "tableId",
                              "tel", "peopleNum", "deliveryId", "serviceType", "source", "selfTime", "dishCode",
                              "orderRealAmt", "deliveryFee", "serviceFee", "packageFee", "orderAmt", "seqId", "actId",
                              "isUseAuto", "wipeType", "manualWipeType", "manualWipeAmt", "couponCode", "isUpdateInfo",
                              "countryDialCode", "couponEntity", "vipName", "isVariablePrice", "taxRate", "taxAmount",
                              "commissionStaffId", "commissionStaffName", "useMemberFlag"};
    // Both rounds share one cart inside a single test, so the second round must clear phone,
    // coupon and discount itself. Otherwise the values of the first round would still be in its
    // body.
    for (bool discountAndCoupon : {true, false}) {
        SCOPED_TRACE(discountAndCoupon ? "set meal, order discount, member coupon" : "no discount fields, no coupon");
        const GoodsInfo meal = setMeal();
        cart().resetShoppingTrolleyGoodsInfoList({meal});
        cart().changeRemark(QStringLiteral("less salt"));
        cart().setTableId(std::nullopt);
        cart().changePeopleNum(2);
        cart().setActId(QStringLiteral("act-1"));
        OrderDiscount discount;
        const CouponEntity coupon(QStringLiteral("ce-1"), QStringLiteral("5 off"), std::nullopt);
        if (discountAndCoupon) {
            discount.discountType = QStringLiteral("9");
            discount.orderReduceAmt = 300;
            cart().setTel(QStringLiteral("13800000000"));
            cart().setCouponEntity(coupon);
        } else {
            cart().setTel(std::nullopt);
            cart().setCouponEntity(std::nullopt);
        }
        // Called in both rounds on purpose: in the second one the discount is still
        // default-constructed, and writing it replaces the 300 reduction left by the first.
        cart().changeOrderDiscount(discount);
        // The sequence number is handed in rather than drawn from the running counter, which lets
        // seqId be compared with a constant below.
        const QString body = requestGoodsCalculateToJson(QuickMealOperationPanelUtils::buildCalculateRequest(1765900000000));
        // ordered_json keeps the keys in the order they were written. The plain json type sorts
        // them by name, and the order could no longer be checked.
        nlohmann::ordered_json json = nlohmann::ordered_json::parse(body.toStdString());

        QStringList keys;
        // The keys are collected before any lookup by name, because operator[] on a non-const json
        // object inserts a key that is absent and would change the list.
        for (auto it = json.begin(); it != json.end(); ++it)
            keys << QString::fromStdString(it.key());
        // Only these two keys disappear when there is nothing to send. The phone is also unset in
        // the second round, yet "tel" stays in the list and is expected to be null.
        QStringList expectedKeys = allKeys;
        if (!discountAndCoupon) {
            expectedKeys.removeAll(QStringLiteral("orderDiscount"));
            expectedKeys.removeAll(QStringLiteral("couponEntity"));
        }
        EXPECT_EQ(keys, expectedKeys);

        ASSERT_EQ(json["goodsInfo"].size(), 1u);
        EXPECT_EQ(json["goodsInfo"][0], meal.toJson()) << "the set meal travels as its own record writes it";
        EXPECT_EQ(json["goodsInfo"][0]["fixedSkuList"][0]["skuId"], "f-1");
        EXPECT_EQ(json["goodsInfo"][0]["optionalSkuList"][0]["packageSetId"], "set-1");
        EXPECT_EQ(json["remark"], "less salt");
        EXPECT_EQ(json["shopId"], "shop-9");
        EXPECT_EQ(json["merchId"], "merch-3");
        EXPECT_EQ(json["activityType"], "2");
        EXPECT_EQ(json["tableId"], "") << "no table travels as the empty text";
        EXPECT_EQ(json["peopleNum"], 2);
        EXPECT_EQ(json["serviceType"], "1");
        EXPECT_EQ(json["source"], "2");
        EXPECT_EQ(json["seqId"], 1765900000000);
        EXPECT_EQ(json["actId"], "act-1");
        EXPECT_EQ(json["isUseAuto"], "1");
        EXPECT_EQ(json["wipeType"], "0");
        EXPECT_EQ(json["manualWipeType"], "0");
        EXPECT_EQ(json["manualWipeAmt"], 0);
        EXPECT_EQ(json["countryDialCode"], "86");
        // A lookup of an absent key also yields null here, so this loop checks the values only;
        // that the keys are really present is shown by the comparison of the key list above.
        for (const char *key : {"deliveryId", "selfTime", "dishCode", "orderRealAmt", "deliveryFee", "serviceFee",
                                "packageFee", "orderAmt", "couponCode", "isUpdateInfo", "vipName", "isVariablePrice",
                                "taxRate", "taxAmount", "commissionStaffId", "commissionStaffName"})
            EXPECT_TRUE(json[key].is_null()) << key;
        if (discountAndCoupon) {
            EXPECT_EQ(json["orderDiscount"], discount.toJson());
            EXPECT_EQ(json["orderDiscount"]["orderReduceAmt"], 300);
            EXPECT_EQ(json["tel"], "13800000000");
            EXPECT_EQ(json["couponEntity"], coupon.toJson()) << "the coupon travels as its own record writes it";
        } else {
            EXPECT_TRUE(json["tel"].is_null());
        }
    }
}

// Quantities 1, 2 and 3 are priced at 1200, 2400 and 3600, so the total alone tells which answer
// was applied.
TEST_F(QuickMealCalculationTest, threeChangesAnsweredSecondThirdFirstShowOnlyTheThird)
{
    // The three replies are prepared before any request leaves, each bound to the sequence number
    // its request will carry: t, t + 1 and t + 2. The first is held back until released, the other
    // two come after delays of 300 and 900.
    const qint64 t = nextSeq();
    answerCalculation(t, pricedCart({serverLine("noodle", "n-s", 1, 1200)}, 1200), FakeReply::Action::Hold);
    answerCalculation(t + 1, pricedCart({serverLine("noodle", "n-s", 2, 2400)}, 2400), FakeReply::Action::Answer, 300);
    answerCalculation(t + 2, pricedCart({serverLine("noodle", "n-s", 3, 3600)}, 3600), FakeReply::Action::Answer, 900);
    cart().addGoodsToTrolley(quickMealLine("noodle", "n-s"), false);
    QuickMealOperationPanelUtils::startCalculate();
    // Waiting until the server holds the first request makes sure it was sent with quantity 1,
    // before the two increases below change the cart.
    ASSERT_TRUE(until([this] { return server.heldCount() == 1; }));
    // Each increase starts its own calculation. Both are issued back to back, so by the time the
    // answer to t + 1 arrives, t + 2 is already the latest request and the 2400 must be ignored.
    QuickMealOperationPanelUtils::increasedNum();
    QuickMealOperationPanelUtils::increasedNum();
    ASSERT_TRUE(until([] { return cart().orderRealAmt() == 3600; }));
    // Released only after 3600 has been applied, so the oldest answer arrives last and would put
    // 1200 and quantity 1 back into the cart if the sequence were not compared.
    server.releaseHeld();
    ASSERT_TRUE(until([this] { return server.heldCount() == 0; }));
    // That nothing happens cannot be waited for with a condition, so the event loop is run a
    // number of times to give the late answer every chance to show up.
    for (int i = 0; i < 20; ++i)
        settle();
    EXPECT_EQ(cart().orderRealAmt(), 3600);
    ASSERT_EQ(cart().goodsCount(), 1);
    EXPECT_EQ(cart().goodsList().first().num, 3);
    EXPECT_EQ(display, QStringList{QStringLiteral("36.00")}) << "the stale answers reached no display";
    EXPECT_EQ(steps.count(QStringLiteral("calculation")), 1);
}

// The activity is refused by the reply itself. The first half follows the order of the steps, the
// second the toast for an activity picked by hand.
TEST_F(QuickMealCalculationTest, anAnswerIsAppliedInItsOrderAndAnActivityNotUsedIsToastedAndDroppedWithoutARequest)
{
    cart().addGoodsToTrolley(quickMealLine("noodle", "n-s"), false);
    cart().setActId(QStringLiteral("act-1"));
    nlohmann::ordered_json detail = pricedCart({serverLine("noodle", "n-s", 1, 1200)}, 1200);
    detail["activity"] = {{"activityId", "act-1"}, {"used", 0}, {"msg", "not on weekends"}};
    answerCalculation(nextSeq(), detail);
    // Filling the cart and setting the activity may leave steps of their own; clearing them here
    // keeps the list below to what the answer causes.
    steps.clear();
    EXPECT_TRUE(QCoro::waitFor(QuickMealOperationPanelUtils::goodsCalculate()));
    // The total reaches the customer display and the screens before the refused activity is
    // dropped, and the lines are published last. The amount is in hundredths: 1200 is shown as
    // "12.00".
    EXPECT_EQ(steps, (QStringList{QStringLiteral("calculation"), QStringLiteral("display:12.00"),
                                  QStringLiteral("screen:subDisplayPage"), QStringLiteral("screen:goodsList"),
                                  QStringLiteral("actId"), QStringLiteral("lines")}));
    EXPECT_EQ(toasts.messages(), QStringList{QStringLiteral("not on weekends")});
    EXPECT_EQ(cart().actId(), std::nullopt);
    // Gives a request that dropping the activity might have started time to reach the server
    // before the requests are counted.
    settle();
    EXPECT_EQ(calculations().size(), 1) << "dropping the activity asks nothing more";

    // Chosen by the cashier and not applicable: the toast says so.
    toasts.toasts.clear();
    answerCalculation(nextSeq(), pricedCart({serverLine("noodle", "n-s", 1, 1200)}, 1200));
    // This reply has no "activity" entry at all, so there is no message from the server to show.
    // With true passed in, the translated text is shown instead.
    EXPECT_TRUE(QCoro::waitFor(QuickMealOperationPanelUtils::goodsCalculate(true)));
    EXPECT_EQ(toasts.messages(), QStringList{tr("notMeetingTheParticipationConditionsForThisActivityToast")});
}

// A refused coupon, unlike a refused activity, leads to a second request, because the cart has to
// be priced again without it.
TEST_F(QuickMealCalculationTest, aCouponRefusedWithZeroIsDroppedAndTheCartCalculatedOnceMore)
{
    cart().addGoodsToTrolley(quickMealLine("noodle", "n-s"), false);
    cart().setCouponEntity(CouponEntity(QStringLiteral("ce-1"), std::nullopt, std::nullopt));
    nlohmann::ordered_json detail = pricedCart({serverLine("noodle", "n-s", 1, 1200)}, 1200);
    // The flag is the text "0" here, while the activity above uses the number 0. No "msg" is
    // given, which is why the toast falls back to its fixed text.
    detail["coupon"] = {{"used", "0"}};
    answerCalculation(nextSeq(), detail);
    EXPECT_TRUE(QCoro::waitFor(QuickMealOperationPanelUtils::goodsCalculate()));
    EXPECT_EQ(toasts.messages(), QStringList{QStringLiteral("未返回信息")});
    EXPECT_FALSE(cart().couponEntity().has_value());
    // The repeat calculation is not part of the awaited call, so its request has to be waited for
    // separately.
    ASSERT_TRUE(until([this] { return calculations().size() == 2; }));
    for (int i = 0; i < 10; ++i)
        settle();
    const QList<nlohmann::ordered_json> sent = calculations();
    ASSERT_EQ(sent.size(), 2) << "one more calculation, not a loop";
    // The first body still has the coupon and the second does not: the coupon must be removed from
    // the cart before the second body is built, or the same refusal would come back again.
    EXPECT_TRUE(sent[0].contains("couponEntity"));
    EXPECT_FALSE(sent[1].contains("couponEntity"));
}

// A missing list and an empty list mean different things: the first is a failed calculation that
// must not touch the cart, the second a valid answer that empties it.
TEST_F(QuickMealCalculationTest, aReplyWithoutLinesKeepsTheCartAndOnlyAnEmptyListEmptiesIt)
{
    LogCapture log;
    cart().addGoodsToTrolley(quickMealLine("noodle", "n-s"), false);
    // The reply has a total but no list of lines. The call returns false, one log entry is
    // written, and the display gets nothing, not even the 0 from the reply.
    answerCalculation(nextSeq(), {{"orderRealAmt", 0}});
    EXPECT_FALSE(QCoro::waitFor(QuickMealOperationPanelUtils::goodsCalculate()));
    EXPECT_EQ(cart().goodsCount(), 1);
    EXPECT_EQ(log.matching(QStringLiteral("计算结果无商品列表")).size(), 1);
    EXPECT_TRUE(display.isEmpty());

    answerCalculation(nextSeq(), pricedCart({}, 0));
    EXPECT_TRUE(QCoro::waitFor(QuickMealOperationPanelUtils::goodsCalculate()));
    EXPECT_EQ(cart().goodsCount(), 0);
}

// The balance payment is the smaller of the new total and the balance of 12000: totals of 3600,
// 2400 and 24000 give 3600, 2400 and 12000.
TEST_F(QuickMealCalculationTest, withAMemberEachAnswerRedrawsTheMemberAndTheBalancePaymentFollowsTheNewTotal)
{
    MemberInfo info;
    info.tel = QStringLiteral("13800000001");
    info.cardType = QStringLiteral("0");
    info.balanceSum = 12000;
    DetailInquiryEntity inquiry;
    inquiry.entity = DetailMemberEntity();
    inquiry.entity->data = info;
    MemberInformationLogic::to()->setDetailMemberEntity(inquiry);
    MemberBenefitsLogic *benefits = MemberBenefitsLogic::to();
    benefits->entity = *inquiry.entity;
    // The spy is created after the member has been set, so that change is not counted and each
    // count below stands for one applied answer.
    QSignalSpy redrawn(MemberInformationLogic::to(), &MemberInformationLogic::changed);
    cart().setTel(QStringLiteral("13800000001"));
    cart().addGoodsToTrolley(quickMealLine("noodle", "n-s", 3), false);

    answerCalculation(nextSeq(), pricedCart({serverLine("noodle", "n-s", 3, 3600)}, 3600));
    EXPECT_TRUE(QCoro::waitFor(QuickMealOperationPanelUtils::goodsCalculate()));
    EXPECT_EQ(redrawn.count(), 1);
    EXPECT_EQ(benefits->payAmount, 3600);
    EXPECT_EQ(calculations().last()["tel"], "13800000001");

    // A cheaper answer lowers the balance payment; a dearer one than the balance stops at the balance.
    answerCalculation(nextSeq(), pricedCart({serverLine("noodle", "n-s", 2, 2400)}, 2400));
    EXPECT_TRUE(QCoro::waitFor(QuickMealOperationPanelUtils::goodsCalculate()));
    EXPECT_EQ(benefits->payAmount, 2400);
    answerCalculation(nextSeq(), pricedCart({serverLine("noodle", "n-s", 20, 24000)}, 24000));
    EXPECT_TRUE(QCoro::waitFor(QuickMealOperationPanelUtils::goodsCalculate()));
    EXPECT_EQ(benefits->payAmount, 12000);
    EXPECT_EQ(redrawn.count(), 3);

    // A stale answer and an answer for a cart without member phone leave the member views alone.
    const qint64 stale = nextSeq();
    answerCalculation(stale - 1, pricedCart({serverLine("noodle", "n-s", 1, 1200)}, 1200));
    EXPECT_TRUE(QCoro::waitFor(QuickMealOperationPanelUtils::goodsCalculate()));
    cart().setTel(std::nullopt);
    answerCalculation(nextSeq(), pricedCart({serverLine("noodle", "n-s", 1, 1200)}, 1200));
    EXPECT_TRUE(QCoro::waitFor(QuickMealOperationPanelUtils::goodsCalculate()));
    // Both counters keep the values from the 24000 answer. Had either 1200 answer reached the
    // member views, the payment would have dropped to 1200.
    EXPECT_EQ(redrawn.count(), 3);
    EXPECT_EQ(benefits->payAmount, 12000);
    // The member logic is a shared instance that outlives the test, so the member is taken out
    // again for the cases that follow.
    MemberInformationLogic::to()->setDetailMemberEntity(std::nullopt);
}
