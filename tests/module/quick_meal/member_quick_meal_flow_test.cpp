// The member road on the fast-food counter through the real fast-food checkout and the program's
// own staff gate: a phone looked up from the counter makes the member the order's member, its
// balance-payment dialog asks what the fast-food order still owes, and "queRen" pays that from the
// balance through the fast-food payment engine, and a coupon tapped there reaches the fast-food
// calculation, against the fake merchant server; the coupons are pre-checked against the cart, and
// under the member rule "2" a member of a filled cart uses the benefits.

#include "quick_meal_checkout_pay_fixture.h"

#include "merchant_replies.h"

#include "module/member/member_benefits_logic.h"
#include "module/member/member_inquiry_port.h"
#include "module/quick_meal/view/quick_meal_checkout_pay_state.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "module/staff_permission/manager/staff_permission_manager.h"
#include "module/staff_permission/manager/staff_permission_menu_manager.h"
#include "pub/manager/shop_manager.h"
#include "pub/provider/member_config_notifier.h"

namespace {

using CounterJson = nlohmann::ordered_json;
using Pay = QuickMealCheckoutPayUtils;

const QString counterListPath = QStringLiteral("vip/memberMgt/v1/listSimpleMember");
const QString counterQueryPath = QStringLiteral("vip/memberMgt/v1/queryMember");
const QString counterCouponsPath = QStringLiteral("marketing/market-coupon/v1/listCouponEntityByMember");
const QString counterScoreAmtPath = QStringLiteral("vip/memberMgt/v1/calculateMemberScoreAmt");

class MemberQuickMealFlowTest : public QuickMealPayStageTest {
protected:
    void SetUp() override
    {
        QuickMealPayStageTest::SetUp();
        // The program's gate, answering from the login's rights.
        StaffPermissionHelper::setGate(nullptr);
        ResourceList right;
        right.resourceCode = QStringLiteral("finishOrderVipPay");
        StaffPermissionManager::instance().clearData();
        StaffPermissionMenuManager::instance().updateStaffPermissionMenu({right});
        PayTypeInfo member;
        member.id = QStringLiteral("PM3");
        member.paymentType = QStringLiteral("3");
        member.paymentName = QStringLiteral("会员");
        ShopManager::setPaymentsSource([member] { return QList<PayTypeInfo>{member}; });
        server.setReply(counterListPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                                       {{"data", CounterJson::array({{{"memberId", "VM1"}, {"name", "Li Lei"},
                                                                                {"tel", "13800000001"}}})}}));
        server.setReply(counterQueryPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                                        {{"data", {{"memberId", "VM1"}, {"name", "李雷"},
                                                                   {"tel", "13800000001"}, {"countryDialCode", "86"},
                                                                   {"balanceSum", 12000}, {"cardType", "0"}}}}));
        server.setReply(counterCouponsPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                                          {{"data", {{"items", CounterJson::array()}, {"total", 0}}}}));
        server.setReply(counterScoreAmtPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                                           {{"data", CounterJson::object()}}));
    }
    void TearDown() override
    {
        ShopManager::setPaymentsSource({});
        StaffPermissionManager::instance().clearData();
        MemberInformationLogic::to()->setDetailMemberEntity();
        QuickMealPayStageTest::TearDown();
    }
    // A submitted order B1 of one tea (no options to choose) costing `total`, `paidAmount` of it paid.
    void teaOrder(qint64 total, qint64 paidAmount)
    {
        openOrder(total, paidAmount);
        cart().resetShoppingTrolleyGoodsInfoList({quickMealLine("tea", "t-1", 1)});
        cart().setOrderRealAmt(total);
    }
    // The member dialog draws the member's first coupon card.
    bool untilFirstCouponShown()
    {
        return until([&] {
            pump();
            QQuickItem *card = stage.find(QStringLiteral("memberCoupon_0"));
            return card && card->isVisible();
        });
    }
    bool lookUp(const char *text)
    {
        MemberInquiryPort &lookup = MemberInquiryPort::current();
        lookup.setMemberId(QString::fromLatin1(text));
        MemberInquiryPort::SearchArgs args;
        args.isFromQuickMeal = true;
        const bool found = QCoro::waitFor(lookup.listSimpleMember(std::move(args)));
        pump();
        return found;
    }
};

} // namespace

TEST_F(MemberQuickMealFlowTest, aMemberLookedUpAtTheCounterPaysTheOrderFromItsBalance)
{
    teaOrder(3000, 1000);
    ASSERT_TRUE(lookUp("13800000001"));
    ASSERT_EQ(server.requestsTo(counterQueryPath).size(), 1);
    const MemberInfo *current = MemberInformationLogic::to()->currentMember().info();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->memberId, QStringLiteral("VM1"));
    EXPECT_TRUE(MemberInformationLogic::to()->tableMembers().isEmpty()) << "the counter has no table";
    ASSERT_TRUE(untilTopView(QStringLiteral("MemberDetailPayDialog")));
    EXPECT_EQ(MemberBenefitsLogic::to()->payAmount, 2000) << "what the fast-food order still owes";

    server.setReply(firstPayPath, paid("2", 2000, "P1", "6"));
    ASSERT_TRUE(stage.click(QStringLiteral("memberPayConfirm")));
    ASSERT_TRUE(until([&] {
        pump();
        return server.requestsTo(firstPayPath).size() == 1;
    })) << toastTexts().join(u'|').toStdString();
    const CounterJson pay = bodies(firstPayPath).first();
    EXPECT_EQ(pay["busiOrderId"], "B1");
    EXPECT_EQ(pay["amount"], 2000);
    EXPECT_EQ(pay["payType"], "6");
    EXPECT_EQ(pay["cashierType"], "4");
    EXPECT_EQ(pay["paymentNameId"], "PM3");
    ASSERT_TRUE(until([&] {
        pump();
        return checkout().payList().size() == 2;
    }));
    EXPECT_EQ(Pay::getRemainMoney(), 0);
}

// Without the right the program's gate asks for an authorising staff instead, and nothing is paid.
TEST_F(MemberQuickMealFlowTest, withoutTheRightQueRenPaysNothing)
{
    ResourceList other;
    other.resourceCode = QStringLiteral("finishOrder");
    StaffPermissionManager::instance().clearData();
    StaffPermissionMenuManager::instance().updateStaffPermissionMenu({other});
    teaOrder(3000, 0);
    ASSERT_TRUE(lookUp("13800000001"));
    ASSERT_TRUE(untilTopView(QStringLiteral("MemberDetailPayDialog")));
    ASSERT_TRUE(stage.click(QStringLiteral("memberPayConfirm")));
    for (int i = 0; i < 5; ++i)
        pump();
    EXPECT_TRUE(server.requestsTo(firstPayPath).isEmpty());
}

// A usable coupon tapped in the member's dialog is handed to the fast-food cart, and the next
// calculation carries it as the coupon record writes it (its keys in order, amounts as integers).
TEST_F(MemberQuickMealFlowTest, aCouponTappedInTheMembersDialogGoesIntoTheFastFoodCalculation)
{
    const CounterJson coupon = {{"couponEntityId", "CE1"}, {"couponName", "满30减5"}, {"couponType", "0001"},
                                {"couponAmount", 500.0}, {"isThreshold", "1"}, {"lowerThreshold", 3000},
                                {"applicableWeek", {"6", "7"}}, {"used", "1"}};
    server.setReply(counterCouponsPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                                            {{"data", {{"items", CounterJson::array({coupon})}, {"total", 1}}}}));
    server.setReply(QStringLiteral("/shop/tessaryBusi/v1/couponPreCheck"),
                    FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), {{"couponCheckList", CounterJson::array({coupon})}}));
    teaOrder(3000, 0);
    ASSERT_TRUE(lookUp("13800000001"));
    ASSERT_TRUE(untilTopView(QStringLiteral("MemberDetailPayDialog")));
    ASSERT_TRUE(untilFirstCouponShown());
    const qsizetype before = calculations().size();
    ASSERT_TRUE(stage.click(QStringLiteral("memberCoupon_0")));
    ASSERT_TRUE(until([&] {
        pump();
        return calculations().size() > before;
    })) << "the coupon started no calculation";
    // The coupon and the member it came with are priced in one calculation.
    ASSERT_TRUE(until([&] {
        pump();
        return merchantRepliesPending() == 0 && cart().calculationStatus().settled();
    }));
    ASSERT_TRUE(QmlHarness::settleEvents());
    EXPECT_EQ(calculations().size(), before + 1) << "the order is priced once";
    ASSERT_TRUE(cart().couponEntity().has_value());
    EXPECT_EQ(cart().couponEntity()->couponEntityId, QStringLiteral("CE1"));
    EXPECT_EQ(calculations().last()["couponEntity"].dump(),
              R"({"applicableChannel":[],"applicableGoodsLinkType":null,"applicableGoodsRange":null,)"
              R"("applicableWeek":["6","7"],"couponAmount":500,"couponBindSkuId":null,"couponBindSkuName":null,)"
              R"("couponCode":null,"couponEntityId":"CE1","couponName":"满30减5","couponType":"0001",)"
              R"("effectiveTimeEnd":null,"effectiveTimeStart":null,"isThreshold":"1","lowerThreshold":3000,)"
              R"("merchId":null,"shopId":null,"status":null,"used":"1","msgCode":null,"msg":null})");
}

// The checkout's member button opens the balance dialog for the order's member, on the fast-food
// order: the dialog is handed the member and the road, as the payment method's own tap hands them.
TEST_F(MemberQuickMealFlowTest, theCheckoutsMemberButtonOpensTheDialogForTheOrdersMember)
{
    teaOrder(3000, 0);
    attachMember("VM1", 12000);
    QuickMealCheckoutPayState pay;
    ASSERT_TRUE(pay.hasMember());
    pay.memberButtonTapped();
    ASSERT_TRUE(untilTopView(QStringLiteral("MemberDetailPayDialog"))) << toastTexts().join(u'|').toStdString();
    const std::optional<MemberInfo> &shown = MemberBenefitsLogic::to()->entity.data;
    EXPECT_EQ(shown ? shown->memberId.value_or(QString()) : QStringLiteral("<none>"), QStringLiteral("VM1"));
    EXPECT_EQ(MemberBenefitsLogic::to()->payAmount, 3000) << "what the fast-food order owes";
}

// The member's coupons are checked against the fast-food cart before the dialog lists them: the
// pre-check carries the cart's lines, and only the coupons it answers are shown.
TEST_F(MemberQuickMealFlowTest, theMembersCouponsArePreCheckedAgainstTheFastFoodCartsLines)
{
    const CounterJson usable = {{"couponEntityId", "CE1"}, {"couponName", "满30减5"}, {"couponType", "0001"},
                                {"couponAmount", 500}, {"used", "1"}};
    const CounterJson other = {{"couponEntityId", "CE2"}, {"couponName", "满100减20"}, {"couponType", "0001"},
                               {"couponAmount", 2000}, {"used", "1"}};
    const QString preCheckPath = QStringLiteral("/shop/tessaryBusi/v1/couponPreCheck");
    server.setReply(counterCouponsPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                                            {{"data", {{"items", CounterJson::array({usable, other})}, {"total", 2}}}}));
    server.setReply(preCheckPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                                      {{"couponCheckList", CounterJson::array({usable})}}));
    teaOrder(3000, 0);
    ASSERT_TRUE(lookUp("13800000001"));
    ASSERT_TRUE(untilTopView(QStringLiteral("MemberDetailPayDialog")));
    ASSERT_TRUE(until([&] {
        pump();
        return server.requestsTo(preCheckPath).size() == 1;
    })) << "the member's coupons were not checked against the cart";
    const CounterJson sent = CounterJson::parse(server.requestsTo(preCheckPath).first().body.toStdString());
    ASSERT_EQ(sent["goodsList"].size(), 1u) << sent.dump();
    EXPECT_EQ(sent["goodsList"][0]["skuId"], "t-1");
    EXPECT_EQ(sent["couponEntityList"].size(), 2u);
    ASSERT_TRUE(until([&] {
        pump();
        return MemberBenefitsLogic::to()->couponList.size() == 1;
    }));
    EXPECT_EQ(MemberBenefitsLogic::to()->couponList.first().couponEntityId, QStringLiteral("CE1"));
}

// Under the member rule "2" (member prices only when the balance pays all) a member attached to a
// cart with goods uses the member's benefits ("1"); only an empty cart gives "0".
TEST_F(MemberQuickMealFlowTest, underTheFullPaymentRuleAMemberOfAFilledCartUsesTheMembersBenefits)
{
    server.setReply(QStringLiteral("vip/memberMgt/v1/getMemberConfig"),
                    FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                        {{"data", {{"configId", "MC1"}, {"memberDiscountRule", "2"}}}, {"success", true}}));
    QCoro::waitFor(MemberConfigNotifier::memberConfigProvider().fetchMemberConfig());
    ASSERT_EQ(MemberConfigNotifier::memberConfigProvider().memberDiscountRule(), QStringLiteral("2"));
    teaOrder(3000, 0);
    ASSERT_TRUE(lookUp("13800000001"));
    ASSERT_TRUE(untilTopView(QStringLiteral("MemberDetailPayDialog")));
    EXPECT_EQ(MemberInformationLogic::to()->currentMember().useMemberFlag, QStringLiteral("1"));
    MemberConfigNotifier::memberConfigProvider().reset();
}

// A member coupon chosen on a cart whose activity does not combine with member benefits drops that
// activity; an activity that combines stays.
TEST_F(MemberQuickMealFlowTest, aMemberCouponDropsAnActivityThatExcludesMembers)
{
    const CounterJson coupon = {{"couponEntityId", "CE1"}, {"couponName", "满30减5"}, {"couponType", "0001"},
                                {"couponAmount", 500}, {"used", "1"}};
    server.setReply(counterCouponsPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                                            {{"data", {{"items", CounterJson::array({coupon})}, {"total", 1}}}}));
    server.setReply(QStringLiteral("/shop/tessaryBusi/v1/couponPreCheck"),
                    FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), {{"couponCheckList", CounterJson::array({coupon})}}));
    for (const bool excludesMembers : {true, false}) {
        SCOPED_TRACE(excludesMembers ? "excludes members" : "combines");
        CashierActListEntityData activity;
        activity.activityId = QStringLiteral("A9");
        activity.activityName = QStringLiteral("新客立减");
        activity.isUnionVip = excludesMembers ? QStringLiteral("0") : QStringLiteral("1");
        activity.isUnionManual = QStringLiteral("1");
        cart().setCashierActList(QList<CashierActListEntityData>{activity});
        teaOrder(3000, 0);
        cart().setActId(QStringLiteral("A9"));
        ASSERT_TRUE(lookUp("13800000001"));
        ASSERT_TRUE(untilTopView(QStringLiteral("MemberDetailPayDialog")));
        ASSERT_TRUE(untilFirstCouponShown());
        ASSERT_TRUE(stage.click(QStringLiteral("memberCoupon_0")));
        ASSERT_TRUE(until([&] {
            pump();
            return cart().couponEntity().has_value();
        }));
        EXPECT_EQ(cart().actId().has_value(), !excludesMembers);
        closeDialogs();
        cart().setCouponEntity(std::nullopt);
        MemberInformationLogic::to()->setDetailMemberEntity();
    }
}
