// The member's benefits on a dine-in sale: the balance amount against the amount due under both
// discount rules, points, eligibility, the coupon pages and pre-check, against the fake merchant
// server and a recording checkout.

#include "member_stage_fixture.h"
#include "net/network_repository_fixture.h"

#include "member_sale_fake.h"

#include "intl/messages.h"
#include "pub/ext/int_formating.h"
#include "pub/provider/currency_symbol.h"

#include "module/member/member_benefits_logic.h"
#include "module/member/member_detail_pay_state.h"
#include "module/member/member_information_logic.h"
#include "pub/manager/shop_manager.h"

using repotest::json;

namespace {

// Puts an amount due, payments, goods lines and a coupon on a fake dine-in sale, gives the
// benefits logic a member, and compares the amounts, flags and coupon list it works out. The logic
// is shared between cases, so SetUp and the table rows call reSet() before they give it a new
// member. Member and due have to be set before setPayAmount(), which reads both. The fake sale
// records what it is asked as strings in calls, partly after a turn of the event loop, so cases
// settle or wait before they look there. Amounts are whole fen.
const QString kCouponPath = QStringLiteral("marketing/market-coupon/v1/listCouponEntityByMember");
const QString kPreCheckPath = QStringLiteral("/shop/tessaryBusi/v1/couponPreCheck");
const QString kScorePath = QStringLiteral("vip/memberMgt/v1/calculateMemberScoreAmt");

// Card type "0" is a real-name member and "1" an anonymous card, which gets no coupons. The id VM1
// and the phone number come back in the request bodies the cases check.
DetailMemberEntity benefitsMember(qint64 balance, const char *cardType = "0")
{
    MemberInfo info;
    info.memberId = QStringLiteral("VM1");
    info.tel = QStringLiteral("13800000001");
    info.countryDialCode = QStringLiteral("86");
    info.name = QStringLiteral("Li Lei");
    info.balanceSum = balance;
    info.cardType = QString::fromLatin1(cardType);
    DetailMemberEntity detail;
    detail.data = info;
    return detail;
}

// Ids are numbered from the given start: couponItems(4, 3) yields CE4, CE5 and CE6. A page that is
// skipped or loaded twice therefore shows in the ids.
json couponItems(int from, int count)
{
    json items = json::array();
    for (int i = from; i < from + count; ++i)
        items.push_back(json{{"couponEntityId", "CE" + std::to_string(i)}, {"couponName", "券" + std::to_string(i)},
                             {"couponType", "0001"}, {"couponAmount", 500}});
    return items;
}

// total is independent of count, so a reply can announce more than it carries: couponPage(0, 4, 7)
// holds four of seven coupons.
FakeReply couponPage(int from, int count, int total)
{
    return FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                               json{{"data", {{"items", couponItems(from, count)}, {"limit", 100}, {"offset", from},
                                              {"total", total}}}});
}

// The cases vary just the pay type: "6" is an earlier balance payment and "1" is cash.
PayRowsInfo paidRow(const char *payType)
{
    PayRowsInfo row;
    row.payType = QString::fromLatin1(payType);
    row.payStatus = QStringLiteral("2");
    return row;
}

class MemberBenefitsLogicTest : public MemberStageTest {
protected:
    // The business mode is set before the fake sale is opened. The table id T1 is also the key
    // under which MemberInformationLogic is later expected to hold the member.
    void SetUp() override
    {
        MemberStageTest::SetUp();
        ShopManager::instance()._shopBusinessModeType = ShopBusinessModeType::dinner;
        sale = FakeDineInSale::open();
        ASSERT_NE(sale, nullptr);
        logic = MemberBenefitsLogic::to();
        logic->reSet();
        logic->tableId = QStringLiteral("T1");
    }
    void TearDown() override
    {
        // The member config is shared, so it is reset to keep one case's settings from the next.
        // The case on the new member's flag depends on this: it checks rule 1 before it sets any
        // rule.
        MemberConfigNotifier::memberConfigProvider().reset();
        MemberStageTest::TearDown();
    }
    // Several rounds, because a queued call may queue another. It serves work that needs no server
    // answer; a case that waits for a reply uses until() instead.
    void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    FakeDineInSale *sale = nullptr;
    MemberBenefitsLogic *logic = nullptr;
};

TEST_F(MemberBenefitsLogicTest, theBalanceAmountByRuleDueAndBalance)
{
    // The amount is worked out twice, first with due and then with dueAfter, with an optional
    // typed amount in between. That is how a row shows what a recalculation does to the typed
    // amount.
    struct Case {
        const char *name;
        const char *rule;
        qint64 balance;
        qint64 due;
        std::optional<qint64> typed; // typed before the recalculation
        qint64 dueAfter;             // the amount due at the recalculation
        qint64 payAmount;
    };
    const QList<Case> cases{
        {"balance below the due", "1", 4000, 6500, std::nullopt, 6500, 4000},
        {"rule 1 follows the due", "1", 10000, 6000, 3000, 6000, 6000},
        {"rule 2 keeps a typed amount", "2", 10000, 6000, 3000, 6000, 3000},
        {"rule 2 cuts it to a smaller due", "2", 10000, 6000, 3000, 2000, 2000},
        {"a typed amount is capped by the balance", "2", 1000, 6000, 3000, 6000, 1000},
        {"nothing due", "1", 10000, 0, std::nullopt, 0, 0},
    };
    // Take "rule 2 cuts it to a smaller due": due 6000 and balance 10000 fill in 6000, the cashier
    // types 3000, the due falls to 2000, and the recalculation keeps the smaller, 2000. Under rule
    // 1 a typed 3000 is replaced by the full due of 6000.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        useMemberDiscountRule(c.rule);
        logic->reSet();
        logic->entity = benefitsMember(c.balance);
        sale->due = c.due;
        logic->setPayAmount();
        // An empty optional means that nothing was typed, and the computed amount stays.
        logic->changeAmount(c.typed);
        sale->due = c.dueAfter;
        logic->setPayAmount();
        EXPECT_EQ(logic->payAmount, c.payAmount);
        // Holds under both rules: the amount never exceeds the member's balance.
        EXPECT_LE(logic->payAmount, c.balance);
    }
}

TEST_F(MemberBenefitsLogicTest, underRuleTwoAShortBalanceSwitchesBenefitsOffWhenTheDialogOpens)
{
    useMemberDiscountRule("2");
    logic->entity = benefitsMember(4000);
    sale->due = 6500;
    logic->fetchUseVipBenefitsStatus(std::nullopt);
    EXPECT_EQ(logic->payAmount, 4000);
    // Compared as an optional, because an undecided flag is a third state and would not equal
    // false.
    EXPECT_EQ(logic->useVipBenefits, std::optional<bool>(false));
    // The call to the sale arrives through the event loop, so calls is read after settling.
    settle();
    EXPECT_TRUE(sale->calls.contains(QStringLiteral("userVipBenefits:0")));

    // A balance covering the due makes the sale eligible; the bill preview is refreshed.
    sale->calls.clear();
    // The due is still 6500, which a balance of 8000 covers, so the same call now decides the
    // other way.
    logic->entity = benefitsMember(8000);
    logic->fetchUseVipBenefitsStatus(std::nullopt);
    EXPECT_EQ(logic->useVipBenefits, std::optional<bool>(true));
    settle();
    EXPECT_TRUE(sale->calls.contains(QStringLiteral("preOrderInfo")));
}

TEST_F(MemberBenefitsLogicTest, eligibilityUnderRuleTwo)
{
    useMemberDiscountRule("2");
    // Balance 10000 covers the due of 5000 in all rows, so the payments on the bill or the use of
    // points decide the result.
    struct Case {
        const char *name;
        QList<PayRowsInfo> pays;
        bool usePoints;
        bool eligible;
    };
    const QList<Case> cases{
        {"balance covers the due", {}, false, true},
        {"an earlier balance payment does not count", {paidRow("6")}, false, true},
        {"a paid cash row ends it", {paidRow("1")}, false, false},
        {"points end it", {}, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        logic->reSet();
        logic->entity = benefitsMember(10000);
        sale->due = 5000;
        sale->pays = c.pays;
        logic->setPayAmount();
        // Set on the field directly, so that no points calculation is requested from the server.
        logic->_useDiscountable = c.usePoints;
        EXPECT_EQ(logic->checkMemberDiscountEligible(std::nullopt), c.eligible);
    }
    // Switching benefits on without eligibility: a toast, and the sale is not asked.
    sale->calls.clear();
    sale->pays = {paidRow("1")};
    // Points are still on from the last row. They are switched off so that the cash payment is the
    // one thing standing in the way.
    logic->_useDiscountable = false;
    QCoro::waitFor(logic->changeUseVipBenefits(true, std::nullopt));
    EXPECT_EQ(ownToasts.messages().last(), Messages::text(QStringLiteral("memberDiscountNotSatisfiedToast")));
    EXPECT_TRUE(sale->calls.isEmpty());
}

TEST_F(MemberBenefitsLogicTest, pointsCoveringTheDueLeaveNothingForTheBalance)
{
    server.setReply(kScorePath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                                    json{{"data", {{"score", 5000}, {"maxUseScore", 1000},
                                                                   {"useScore", 1000}, {"scoreToAmt", 1000}}}}));
    logic->entity = benefitsMember(10000);
    sale->due = 1000;
    // Points have to be switched on before the calculation, so that its result counts against the
    // due.
    logic->changeUseDiscountable(true, std::nullopt, std::nullopt);
    QCoro::waitFor(logic->calculateMemberScoreAmt(std::nullopt, QStringLiteral("1000")));
    EXPECT_EQ(logic->scoreToAmt(), 1000);
    // 1000 due less points worth 1000 leaves 0, although the balance would cover the whole sum.
    EXPECT_EQ(logic->payAmount, 0);
    EXPECT_EQ(logic->getPayAmt(), 0);
    const auto sent = server.requestsTo(kScorePath);
    ASSERT_FALSE(sent.isEmpty());
    const json body = json::parse(sent.last().bodyText().toStdString());
    EXPECT_EQ(body["memberId"], "VM1");
    // The request carries both numbers as strings: the due that remains, and the points the caller
    // passed in.
    EXPECT_EQ(body["remainPayAmt"], "1000");
    EXPECT_EQ(body["score"], "1000");

    // Points worth part of the due: the balance pays the rest.
    sale->due = 3000;
    logic->setPayAmount();
    EXPECT_EQ(logic->payAmount, 2000);
    logic->changeUsePay(false, std::nullopt, std::nullopt);
    EXPECT_EQ(logic->getPayAmt(), 0);
    // With balance pay off the text is a bare "0" and not a formatted amount.
    EXPECT_EQ(logic->getPayAmtStr(), QStringLiteral("0"));
}

TEST_F(MemberBenefitsLogicTest, couponsPageByTwoAndFurtherPagesAppendFromTheLoadedCount)
{
    // Queued replies are used up in order, one per request. There are just two, matching the two
    // requests the case expects.
    server.enqueueReply(kCouponPath, couponPage(0, 4, 7));
    server.enqueueReply(kCouponPath, couponPage(4, 3, 7));
    logic->entity = benefitsMember(10000);
    QCoro::waitFor(logic->featApi(true));
    EXPECT_EQ(logic->couponTotal(), 7);
    // Seven coupons at two a page make four pages, the last holding one. The four coupons loaded
    // so far cover the pages with index 0 and 1.
    EXPECT_EQ(logic->pageCount(), 4);
    ASSERT_EQ(logic->couponList.size(), 4);
    EXPECT_EQ(logic->couponList.first().couponEntityId, QStringLiteral("CE0")) << "the first coupons are not skipped";

    logic->nextPage();
    settle();
    EXPECT_EQ(logic->pageIndex(), 1);
    EXPECT_EQ(server.requestsTo(kCouponPath).size(), 1) << "the second page is loaded already";
    // Page index 2 needs the fifth coupon, which is not loaded yet. A request goes out from offset
    // 4, and the index moves once the answer is in, hence the wait.
    logic->nextPage();
    ASSERT_TRUE(until([&] { return logic->pageIndex() == 2; }));
    // The new coupons are appended: 4 + 3 = 7, with CE4 following directly on CE3.
    ASSERT_EQ(logic->couponList.size(), 7);
    EXPECT_EQ(logic->couponList.at(4).couponEntityId, QStringLiteral("CE4"));
    const auto sent = server.requestsTo(kCouponPath);
    ASSERT_EQ(sent.size(), 2);
    const json first = json::parse(sent[0].bodyText().toStdString());
    const json second = json::parse(sent[1].bodyText().toStdString());
    // The offset is sent as a number, the limit as a string.
    EXPECT_EQ(first["offset"], 0);
    EXPECT_EQ(first["limit"], "100");
    EXPECT_EQ(first["memberMobile"], "13800000001");
    EXPECT_EQ(second["offset"], 4);
    logic->nextPage();
    ASSERT_TRUE(until([&] { return logic->pageIndex() == 3; }));
    logic->nextPage();
    settle();
    EXPECT_EQ(logic->pageIndex(), 3) << "the last page stays";
    logic->previousPage();
    EXPECT_EQ(logic->pageIndex(), 2);
}

TEST_F(MemberBenefitsLogicTest, theSalesGoodsPreCheckTheCouponsAndAnAnonymousCardAsksNothing)
{
    RequestCouponPreCheck::Goods line;
    line.skuId = QStringLiteral("K1");
    line.groupId = QStringLiteral("G1");
    line.realAmount = QStringLiteral("2800");
    sale->lines = {line};
    // The sale already has coupon CE1, so loading the list has to take it as the chosen one
    // without a tap.
    sale->coupon = CouponEntity(QStringLiteral("CE1"), QStringLiteral("券1"), QStringLiteral("1"));
    server.setReply(kCouponPath, couponPage(0, 2, 2));
    // The check list sits at the top level of the answer, not inside "data" as in the coupon and
    // points replies.
    server.setReply(kPreCheckPath,
                    FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                        json{{"couponCheckList", json::array({json{{"couponEntityId", "CE0"}, {"used", "0"},
                                                                                   {"msg", "未达门槛"}},
                                                                              json{{"couponEntityId", "CE1"}, {"used", "1"}}})}}));
    logic->entity = benefitsMember(10000);
    QCoro::waitFor(logic->featApi());
    EXPECT_EQ(logic->selectCouponEntity->couponEntityId, QStringLiteral("CE1")) << "the sale's coupon is taken";
    ASSERT_EQ(logic->couponList.size(), 2);
    // "used" decides: "0" makes CE0 unusable and its msg is kept for the toast, while "1" leaves
    // CE1 usable.
    EXPECT_FALSE(logic->couponList.at(0).isUsable());
    EXPECT_TRUE(logic->couponList.at(1).isUsable());
    const auto checks = server.requestsTo(kPreCheckPath);
    ASSERT_EQ(checks.size(), 1);
    const json body = json::parse(checks[0].bodyText().toStdString());
    EXPECT_EQ(body["channel"], "2");
    EXPECT_EQ(body["merchId"], "M1");
    EXPECT_EQ(body["goodsList"][0]["realAmount"], "2800");
    EXPECT_EQ(body["couponEntityList"].size(), 2u);

    // Tapping the chosen coupon again drops it: the bill gets the cancel-coupon mark.
    logic->tapCoupon(1, QVariant());
    ASSERT_TRUE(until([&] { return sale->calls.filter(QStringLiteral("setCouponEntity")).size() == 1; }));
    EXPECT_FALSE(logic->selectCouponEntity.has_value());
    EXPECT_EQ(sale->calls.filter(QStringLiteral("setCouponEntity")).first(), QStringLiteral("setCouponEntity:none:1:VM1"));
    EXPECT_TRUE(MemberInformationLogic::to()->contains(QStringLiteral("T1")));
    // An unusable one only tells why.
    logic->tapCoupon(0, QVariant());
    EXPECT_EQ(ownToasts.messages().last(), QStringLiteral("未达门槛"));

    // The record is cleared first, so the count of zero covers the coupon list and the pre-check
    // alike.
    server.clearRequests();
    logic->reSet();
    logic->entity = benefitsMember(10000, "1");
    QCoro::waitFor(logic->featApi(true));
    EXPECT_EQ(server.requestCount(), 0) << "an anonymous card asks for no coupons";
    EXPECT_TRUE(logic->couponList.isEmpty());
}

TEST_F(MemberBenefitsLogicTest, aNewMembersFlagUnderRuleTwoFollowsTheCart)
{
    EXPECT_EQ(MemberBenefitsLogic::defaultUseMemberFlagOnLogin(), std::nullopt) << "rule 1 leaves it undecided";
    useMemberDiscountRule("2");
    EXPECT_EQ(MemberBenefitsLogic::defaultUseMemberFlagOnLogin(), QStringLiteral("0"));
    // A single empty goods line is enough: the flag depends on whether the cart has lines, not on
    // what they hold.
    sale->lines = {RequestCouponPreCheck::Goods{}};
    EXPECT_EQ(MemberBenefitsLogic::defaultUseMemberFlagOnLogin(), QStringLiteral("1"));
}

} // namespace

// The balance box as the cashier works the switches and the keypad: the amount it shows (getPayAmt)
// for the due, the balance, a points deduction worked out earlier and a typed amount.
TEST_F(MemberBenefitsLogicTest, theBalanceBoxFollowsTheSwitchesTheKeypadAndThePoints)
{
    useMemberDiscountRule("1");
    // shown is what the box displays, which can differ from the stored amount: with balance pay
    // off it is 0 even though 3000 was typed.
    struct Case {
        const char *name;
        qint64 due, balance, deduction; // deduction: points worth that much, 0 without points
        std::optional<qint64> typed;
        bool payOn;
        qint64 shown;
    } const cases[] = {
        {"switching the balance on fills what the balance covers", 8800, 6000, 0, std::nullopt, true, 6000},
        {"a typed amount that leaves a rest stays", 8800, 50000, 1200, 2500, true, 2500},
        {"a typed amount past the due less the points is cut to it", 8800, 50000, 1200, 8000, true, 7600},
        {"a typed amount above the balance is cut to the balance", 8800, 6000, 0, 9000, true, 6000},
        {"balance pay off shows nothing whatever is stored", 8800, 6000, 0, 3000, false, 0},
    };
    // Trace "cut to it": the due of 8800 less points worth 1200 leaves 7600, so a typed 8000
    // becomes 7600. A typed 2500 is below that and stays.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        logic->reSet();
        logic->entity = benefitsMember(c.balance);
        sale->due = c.due;
        // Switched off first, so that switching on is a real change and fills the amount: due 8800
        // and balance 6000 give 6000.
        logic->changeUsePay(false, std::nullopt, std::nullopt);
        logic->changeUsePay(true, std::nullopt, std::nullopt);
        // Written into the fields directly, so the case needs no points request. It comes before
        // changeAmount(), which has to take the deduction into account.
        if (c.deduction) {
            logic->_useDiscountable = true;
            logic->_scoreToAmt = c.deduction;
        }
        logic->changeAmount(c.typed);
        if (!c.payOn)
            logic->changeUsePay(false, std::nullopt, std::nullopt);
        EXPECT_EQ(logic->getPayAmt(), c.shown);
        EXPECT_EQ(logic->getPayAmtStr(), c.payOn ? IntFormating::currencyFormatWithDef(c.shown) : QStringLiteral("0"));
    }
}

// The member benefit row of the pay view: the bill's member-price, member-discount and
// member-coupon entries summed, named by what the level gives.
TEST_F(MemberBenefitsLogicTest, theMemberBenefitRowSumsTheBillsMemberEntries)
{
    // This fixture does not install the messages in SetUp, and the labels compared here are built
    // from them.
    Messages::install();
    const auto entry = [](const char *type, qint64 fen) {
        DiscountInfo d;
        d.discountType = QString::fromLatin1(type);
        d.discountPrice = fen;
        return d;
    };
    // The discount is optional because a member-price level has none. 85 is shown as 8.5, and 0
    // leaves the brackets empty.
    const auto level = [](const char *type, std::optional<qint64> discount) {
        MemberLevel l;
        l.discountType = QString::fromLatin1(type);
        l.discount = discount;
        return std::optional<MemberLevel>(l);
    };
    const QString word = Messages::text("vipDiscount");
    struct Case {
        const char *name;
        std::optional<MemberLevel> level;
        QList<DiscountInfo> entries;
        std::optional<QString> label; // none: no row
        qint64 sum;
    } const cases[] = {
        {"a level discount over three member entries", level("2", 85),
         {entry("0", 300), entry("1", 200), entry("2", 500), entry("8", 1000)},
         word + "(" + Messages::text("enjoy_vip_discount") + "(8.5" + Messages::text("fracture") + "))：", 1000},
        {"member prices", level("1", std::nullopt), {entry("0", 1250)}, word + "(" + Messages::text("enjoy_vip_price") + ")：", 1250},
        {"a level discount of 0 leaves the brackets empty", level("2", 0), {entry("1", 100)}, word + "()：", 100},
        {"only other discounts: no row", level("2", 90), {entry("8", 1000), entry("9", 500)}, std::nullopt, 0},
        {"entries summing to nothing: no row", level("2", 90), {entry("1", 0)}, std::nullopt, 0},
    };
    // Entry types 0, 1 and 2 belong to the member: 300 + 200 + 500 make 1000, and the type 8 entry
    // of 1000 is left out. If no member entry remains or their sum is 0, there is no row at all.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<member_pay_view::BenefitRow> row = member_pay_view::getDiscountList(c.level, c.entries);
        // Row and label must agree on presence before either is read; the ASSERT ends the case if
        // they do not, so the label is not read from an empty optional.
        ASSERT_EQ(row.has_value(), c.label.has_value());
        if (row) {
            EXPECT_EQ(row->label, *c.label);
            // The entries are positive amounts on the bill; the row puts the minus sign in front.
            EXPECT_EQ(row->value, QStringLiteral("-") + CurrencySymbol::instance().getMoneyStr(c.sum));
        }
    }
}
