// The fast-food checkout's rules as its views read them, against the app-wide cart and checkout
// state: the bill rows and the totals line, the finish button's text and press, the discount
// revoke and erase zero, the discount entries and activities with their conflicts, the pay
// methods, and the member card and button. The order adjustments run for real (the cart and the
// calculation requests the fake server receives show them); the steps that take or give back money
// are recorded by a pay engine that takes none.

#include "quick_meal_fixture.h"

#include "pub/widget/navigation/app_navigator.h"
#include "module/member/member_information_logic.h"
#include "recording_pay_engine.h"
#include "module/quick_meal/view/quick_meal_checkout_pay_state.h"
#include "net/local/sp_keys.h"
#include "pub/manager/common_data_manager.h"

#include <QFileInfo>

namespace {

// The text is decoded as UTF-8 because some cases pass Chinese descriptions; the type and id are
// plain Latin-1 codes.
DiscountInfo discount(const char *type, qint64 fen, const char *uniqueId, const char *text)
{
    DiscountInfo d;
    d.discountType = QString::fromLatin1(type);
    d.discountPrice = fen;
    d.uniqueId = QString::fromLatin1(uniqueId);
    d.discountTypeDesc = QString::fromUtf8(text);
    return d;
}

class QuickMealCheckoutPayStateTest : public QuickMealStageTest {
protected:
    void SetUp() override
    {
        QuickMealStageTest::SetUp();
        AppNavigator::instance().start(QStringLiteral("/login"));
        QuickMealCheckoutPayUtils::resetFlags();
        AppToast::setPresenter(&toasts);
    }
    void TearDown() override
    {
        // Navigator, pay flags and member are app-wide, so a dialog or member left by one case
        // would be seen by the next. Pages stay on the stack; only the dialogs are removed.
        for (const NavEntry &e : AppNavigator::instance().stack())
            if (e.dialog)
                AppNavigator::instance().remove(e.id);
        QuickMealCheckoutPayUtils::resetFlags();
        MemberInformationLogic::to()->setDetailMemberEntity(std::nullopt);
        QuickMealStageTest::TearDown();
    }
    // The bill goes straight into the cart without a request, so calculations() grows only through
    // what the state under test does.
    static void calculate(ReturnGoodsCalculateDetail detail) { cart().setGoodsCalculate(std::move(detail)); }
    // A negative `amt` means the order amount equals the real one: priced(1000) sets both to 1000,
    // while priced(2500, 3000) leaves 500 between them.
    static ReturnGoodsCalculateDetail priced(qint64 real, qint64 amt = -1)
    {
        ReturnGoodsCalculateDetail d;
        d.orderRealAmt = real;
        d.orderAmt = amt < 0 ? real : amt;
        return d;
    }
    static void paid(const char *payType, qint64 fen, const char *status = "2")
    {
        // The id is taken from the pay count before the row is added, so successive calls give
        // different ids as long as no row is removed in between.
        checkout().addPayRowsInfo(PayRowsInfo{.amount = fen, .payId = QStringLiteral("P%1").arg(checkout().payCount()),
                                              .payType = QString::fromLatin1(payType), .paymentName = QString::fromLatin1(payType),
                                              .status = QString::fromLatin1(status)});
    }
    // Matches open dialogs by the base name of their QML file, in stack order, so the last one in
    // the list is the topmost of that kind.
    static QList<NavEntry> dialogs(const char *view)
    {
        QList<NavEntry> out;
        for (const NavEntry &e : AppNavigator::instance().stack())
            if (e.dialog && QFileInfo(e.source.path()).baseName() == QLatin1String(view))
                out << e;
        return out;
    }
    static void answerTop(const char *view, const QVariant &answer)
    {
        const QList<NavEntry> open = dialogs(view);
        ASSERT_FALSE(open.isEmpty()) << view;
        // Removing the entry with an answer hands that answer to the coroutine waiting on the
        // dialog, and settle() then lets it run on. The ASSERT above only leaves this helper, not
        // the calling test.
        AppNavigator::instance().remove(open.last().id, answer);
        settle();
    }

    // A line of the cart with a cashier's line discount that the bill lists under `uniqueId`.
    static GoodsInfo discountedLine(const char *spuId, const char *uniqueId)
    {
        // The spu id serves for both ids of the line; the uniqueId set next is what ties the line
        // to its row in the bill.
        GoodsInfo line = quickMealLine(spuId, spuId);
        line.uniqueId = QString::fromLatin1(uniqueId);
        CashierGoodsDiscount discount;
        discount.discountType = QStringLiteral("h22");
        discount.goodsRate = 80;
        line.cashierGoodsDiscount = discount;
        return line;
    }
    // The uniqueIds of the cart lines that still carry a cashier's line discount.
    static QStringList discountedLines()
    {
        QStringList out;
        for (const GoodsInfo &line : cart().goodsList())
            if (line.cashierGoodsDiscount)
                out << line.uniqueId.value_or(QString());
        return out;
    }

    RecordingPayEngine engine;
    // An alias for the engine's own record, so calls.clear() empties that record between the steps
    // of a case.
    QStringList &calls = engine.calls;
    // Built once per case, before SetUp runs. The cases change the cart and checkout afterwards
    // and expect the state's answers to follow.
    QuickMealCheckoutPayState state;
};

TEST_F(QuickMealCheckoutPayStateTest, feeAndTaxRowsShowFromOneFen)
{
    struct Case {
        const char *name;
        std::optional<qint64> fen;
        const char *shown;
    };
    // A missing fee and a fee of zero both give an empty text, which hides the row. Amounts are in
    // fen, 100 to the yuan, so 1 is the smallest amount that can show, as 0.01.
    for (const Case &c : {Case{"null", std::nullopt, ""}, Case{"zero", 0, ""}, Case{"one fen", 1, "￥0.01"}}) {
        SCOPED_TRACE(c.name);
        ReturnGoodsCalculateDetail d = priced(1000);
        d.packageFee = c.fen;
        d.taxAmount = c.fen;
        calculate(d);
        EXPECT_EQ(state.packingFeeText(), QString::fromUtf8(c.shown));
        EXPECT_EQ(state.taxText(), QString::fromUtf8(c.shown));
    }
}

TEST_F(QuickMealCheckoutPayStateTest, taxInclusiveAmountRelabelsThePriceAndAddsBothNotes)
{
    calculate(priced(1000));
    EXPECT_EQ(state.originalPriceKey(), "originalPrice");
    EXPECT_TRUE(state.includeTaxText().isEmpty());
    EXPECT_TRUE(state.includeTaxLine().isEmpty());
    // The second bill replaces the first one whole. The price stays 1000 and only the included tax
    // is new, so the changed label and the two notes come from that field alone: 120 fen reads
    // 1.20.
    ReturnGoodsCalculateDetail d = priced(1000);
    d.includeTaxAmount = 120;
    calculate(d);
    EXPECT_EQ(state.originalPriceKey(), "advance_bill_include_tax_amount_price");
    EXPECT_EQ(state.includeTaxText(), "￥1.20");
    EXPECT_TRUE(state.includeTaxLine().contains("￥1.20"));
}

TEST_F(QuickMealCheckoutPayStateTest, discountRowsUnfoldAndScrollFromSix)
{
    // Five, six and seven rows lie around the limit: five unfold without scrolling, six and seven
    // scroll. The row count itself is never cut.
    for (int n : {5, 6, 7}) {
        SCOPED_TRACE(n);
        ReturnGoodsCalculateDetail d = priced(1000);
        QList<DiscountInfo> list;
        for (int i = 0; i < n; ++i)
            list << discount("h2", 10, "u", "line");
        d.discountList = list;
        calculate(d);
        // The fold flag lives in the checkout, not in the bill, and the round before ended
        // unfolded. Without this reset the second round would start open and the first check would
        // fail.
        checkout().setDiscountIsExpand(false);
        EXPECT_TRUE(state.discountRows().isEmpty());
        EXPECT_EQ(state.openKey(), "zhanKai");
        state.toggleOpen();
        EXPECT_EQ(state.openKey(), "shouQi");
        EXPECT_EQ(state.discountRows().size(), n);
        EXPECT_EQ(state.discountBoxScrolls(), n >= 6);
    }
}

TEST_F(QuickMealCheckoutPayStateTest, struckAmountHidesWhenItEqualsTheRealAmountLessVouchers)
{
    // With no vouchers paid, the struck amount is compared with the real amount itself: 3000
    // against 3000 hides it, while 3000 against 2500 shows 30.00 beside the 25.00 to pay.
    calculate(priced(3000, 3000));
    EXPECT_TRUE(state.orderAmountText().isEmpty());
    calculate(priced(2500, 3000));
    EXPECT_EQ(state.orderAmountText(), "￥30.00");
    EXPECT_EQ(state.payAmountText(), "￥25.00");
}

TEST_F(QuickMealCheckoutPayStateTest, finishButtonTextAndColour)
{
    struct Case {
        qint64 remain;
        QString text;
    };
    // The sign of the remainder picks the wording: zero is settled, a negative one is change to
    // give back, a positive one is still owed. The sign is not printed, so -620 reads 6.20.
    for (const Case &c : {Case{0, tr("paymentCompletedConfirmSettlement")}, Case{-620, tr("giveChange") + "￥6.20"},
                          Case{1050, tr("owe") + "￥10.50"}}) {
        SCOPED_TRACE(c.remain);
        EXPECT_EQ(QuickMealCheckoutPayState::getDescribe(c.remain), c.text);
    }
    // With no payment on the bill the remainder is the whole real amount, so 1050 leaves 10.50
    // owed.
    calculate(priced(1050));
    EXPECT_EQ(state.settleText(), tr("owe") + "￥10.50");
    EXPECT_TRUE(state.settleGrey());
    // The press is let through to the task, which ends without asking the engine for any step.
    QCoro::waitFor(state.settleTask());
    EXPECT_TRUE(calls.isEmpty()) << "an amount still due: the press does nothing";
    calculate(priced(1));
    EXPECT_TRUE(state.settleGrey()) << "grey from 1 fen";
    calculate(priced(0));
    EXPECT_FALSE(state.settleGrey());
}

TEST_F(QuickMealCheckoutPayStateTest, finishPressByRemainAndPayments)
{
    struct Case {
        const char *name;
        qint64 real;
        std::optional<PayRowsInfo> row;
        qint64 paid;
        const char *step;
    };
    const PayRowsInfo cash{.amount = 1000, .payId = QStringLiteral("P1"), .payType = QStringLiteral("1"),
                           .paymentName = QStringLiteral("cash"), .status = QStringLiteral("2")};
    const PayRowsInfo voucher{.amount = 800, .payId = QStringLiteral("V1"), .payType = QStringLiteral("m"),
                              .paymentName = QStringLiteral("Meituan"), .status = QStringLiteral("2"),
                              .couponType = QStringLiteral("0"), .verificationRecordId = QStringLiteral("VR1")};
    // In each case the amount due less the amount paid is 0, and no case sets an order id. What
    // picks the step is the payments: none at all, a cash row, or a voucher row.
    for (const Case &c : {Case{"nothing due, nothing paid", 0, std::nullopt, 0, "zeroYuanPayment"},
                          Case{"paid in full", 1000, cash, 1000, "finishOrder:0"},
                          // No order on the server yet: vouchers alone submit it before it is finished.
                          Case{"vouchers only", 800, voucher, 800, "couponPay"}}) {
        SCOPED_TRACE(c.name);
        calls.clear();
        // The rows and the paid total are set separately, so each round must write both. Writing
        // an empty list and 0 also clears what an earlier round left.
        checkout().changePayList(c.row ? QList<PayRowsInfo>{*c.row} : QList<PayRowsInfo>{});
        checkout().changeHasPayAmount(c.paid);
        calculate(priced(c.real));
        QCoro::waitFor(state.settleTask());
        EXPECT_EQ(calls, QStringList{QString::fromLatin1(c.step)});
        // The next press is past the finish button's debounce.
        clock.advance(500);
    }
}

// Presses closer than 500 ms apart count once.
TEST_F(QuickMealCheckoutPayStateTest, finishPressesWithinTheDebounceCountOnce)
{
    calculate(priced(0));
    QCoro::waitFor(state.settleTask());
    // The test clock moves only when told to, so these presses come at 0, 499 and 500 ms. The one
    // at 499 is dropped and does not restart the window: the one at 500 counts although it follows
    // by 1 ms.
    clock.advance(499);
    QCoro::waitFor(state.settleTask());
    EXPECT_EQ(calls, QStringList{"zeroYuanPayment"});
    clock.advance(1);
    QCoro::waitFor(state.settleTask());
    EXPECT_EQ(calls, (QStringList{"zeroYuanPayment", "zeroYuanPayment"}));
}

TEST_F(QuickMealCheckoutPayStateTest, eraseZeroWorksOnTheUnwipedAmountBehindTheGate)
{
    ReturnGoodsCalculateDetail d = priced(5360);
    d.discountList = QList<DiscountInfo>{discount("w2", 40, "w", "wipe")};
    calculate(d);
    // The wipe already on the bill is added back, 5360 + 40 = 5400, so a new wipe is worked out
    // from the full amount and not on top of the old one.
    EXPECT_EQ(QuickMealCheckoutPayState::wipeBaseAmount(), 5400);

    // The gate is asked once and its refusal ends the task before any overlay is opened.
    gate.answer = false;
    QCoro::waitFor(state.wipeTask(nullptr, {}));
    EXPECT_EQ(gate.asked, 1);
    EXPECT_EQ(OverlayManager::instance().count(), 0) << "a refused gate opens nothing";

    // Once a payment exists the task stops at the toast. The gate's count stays 0, which shows
    // that payments are checked before permission is asked.
    paid("1", 100);
    gate.asked = 0;
    QCoro::waitFor(state.wipeTask(nullptr, {}));
    EXPECT_EQ(toasts.messages(), QStringList{tr("cannotChangeDiscountToast")});
    EXPECT_EQ(gate.asked, 0);
}

TEST_F(QuickMealCheckoutPayStateTest, discountRevokeGoesByKindAndIsRefusedAfterAPayment)
{
    cart().resetShoppingTrolleyGoodsInfoList({discountedLine("noodle", "u1"), discountedLine("rice", "u2")});
    OrderDiscount rate;
    rate.discountType = QStringLiteral("8");
    rate.orderRate = 90;
    cart().changeOrderDiscount(rate);
    ReturnGoodsCalculateDetail d = priced(1000);
    // One row for each kind of discount: a cart line found by its uniqueId, the whole-order
    // discount, and the wipe. The indexes passed to the revokes below are positions in this list,
    // and the test relies on the bill keeping all three rows while the cart loses the discounts
    // one by one.
    d.discountList = QList<DiscountInfo>{discount("h2", 10, "u1", "line"), discount("h11", 10, "o", "rate"),
                                         discount("w2", 10, "w", "wipe")};
    calculate(d);
    // The wipe is also held in the cart, apart from its row in the bill, and this is what the
    // third revoke has to set back to type "0" and amount 0.
    cart().setManualWipeType(QStringLiteral("2"));
    cart().changeManualWipeAmt(10);
    // Counted after the setup, so before + 1, + 2 and + 3 measure the revokes alone, one
    // calculation each.
    const qsizetype before = calculations().size();

    // Each revoke drops its discount from the cart and calculates the bill again without it.
    QCoro::waitFor(state.revokeDiscountTask(0));
    // Only the line whose uniqueId matches the row loses its discount; u2 has the same kind of
    // discount and keeps it.
    EXPECT_EQ(discountedLines(), QStringList{"u2"});
    ASSERT_EQ(calculations().size(), before + 1);
    EXPECT_TRUE(calculations().last().contains("orderDiscount")) << "the whole-order discount stays";
    QCoro::waitFor(state.revokeDiscountTask(1));
    EXPECT_FALSE(cart().orderDiscount().orderRate.has_value());
    ASSERT_EQ(calculations().size(), before + 2);
    EXPECT_FALSE(calculations().last().contains("orderDiscount"));
    QCoro::waitFor(state.revokeDiscountTask(2));
    EXPECT_EQ(cart().manualWipeType(), "0");
    EXPECT_EQ(cart().manualWipeAmt(), 0);
    EXPECT_EQ(calculations().size(), before + 3);
    EXPECT_TRUE(calls.isEmpty()) << "no money moves";

    paid("1", 100);
    // A line discount is put back so that there is something to lose. After the payment the same
    // revoke must leave it in place, send no calculation and show the toast.
    cart().resetShoppingTrolleyGoodsInfoList({discountedLine("noodle", "u1")});
    QCoro::waitFor(state.revokeDiscountTask(0));
    EXPECT_EQ(discountedLines(), QStringList{"u1"});
    EXPECT_EQ(calculations().size(), before + 3);
    EXPECT_EQ(toasts.messages(), QStringList{tr("cannotChangeDiscountToast")});
}

TEST_F(QuickMealCheckoutPayStateTest, payMethodAsksCommissionExceptMemberAndFollowsAutoPay)
{
    auto method = [](const char *type) {
        auto m = std::make_shared<PayTypeInfo>();
        m->paymentType = QString::fromLatin1(type);
        m->paymentName = QString::fromLatin1(type);
        return m;
    };
    // The shop's list is replaced, so index 0 is method "1" and index 1 is method "3" in the
    // presses below.
    CommonDataManager::instance().updateShopPaymentList(CommonDataManager::PayTypeList{method("1"), method("3")});
    ASSERT_EQ(state.payMethods().size(), 2);
    // The stored setting decides the last part of the step, "0" for manual and "1" for auto. It is
    // changed between presses without rebuilding the state, so it has to be read at each press.
    QCoro::waitFor(SpManager::putString(QString::fromLatin1(SpKeys::spAutoPayType), QStringLiteral("0")));
    QCoro::waitFor(state.payMethodTask(0));
    QCoro::waitFor(state.payMethodTask(1));
    // Commission is asked once, before method "1"; method "3" goes straight to payment. The clock
    // is not moved between the presses, and still each one counts.
    EXPECT_EQ(calls, (QStringList{"commission", "toPay:1:manual", "toPay:3:manual"}));
    calls.clear();
    QCoro::waitFor(SpManager::putString(QString::fromLatin1(SpKeys::spAutoPayType), QStringLiteral("1")));
    QCoro::waitFor(state.payMethodTask(0));
    EXPECT_EQ(calls, (QStringList{"commission", "toPay:1:auto"}));
}

TEST_F(QuickMealCheckoutPayStateTest, activityConflictsListedThenClearedWithoutRecalculatingBeforeTheActivity)
{
    CashierActListEntityData act;
    act.activityId = QStringLiteral("A1");
    act.activityName = QStringLiteral("Lunch");
    // Both flags are "0", so the activity combines neither with the member nor with manual
    // discounts, and the cart is given a member, a whole-order discount and two line discounts to
    // conflict with it.
    act.isUnionVip = QStringLiteral("0");
    act.isUnionManual = QStringLiteral("0");
    cart().setCashierActList(QList<CashierActListEntityData>{act});
    cart().setTel(QStringLiteral("13800000000"));
    OrderDiscount rate;
    rate.discountType = QStringLiteral("8");
    rate.orderRate = 90;
    cart().changeOrderDiscount(rate);
    cart().resetShoppingTrolleyGoodsInfoList({discountedLine("noodle", "u1"), discountedLine("rice", "u2")});
    ReturnGoodsCalculateDetail d = priced(1000);
    d.discountList = QList<DiscountInfo>{discount("h22", 10, "u1", "面 8折"), discount("h22", 10, "u2", "饭 9折")};
    calculate(d);
    const qsizetype before = calculations().size();

    // The task starts at once and stops at the dialog, so it is kept and not waited for yet:
    // waiting here would never end, as the answer is only given further down.
    QCoro::Task<> tap = state.activityTask(QStringLiteral("A1"));
    settle();
    const QList<NavEntry> open = dialogs("DiscountConflictDialog");
    ASSERT_EQ(open.size(), 1);
    // The order is fixed: member first, then the whole-order discount, then the line discounts as
    // the bill lists them, each by its own description.
    EXPECT_EQ(open.last().arguments.value(QStringLiteral("names")).toStringList(),
              (QStringList{tr("vipDiscount"), tr("dialog_cashierWholeDiscount"), QString::fromUtf8("面 8折"), QString::fromUtf8("饭 9折")}));
    EXPECT_EQ(cart().actId(), std::nullopt);
    answerTop("DiscountConflictDialog", true);
    QCoro::waitFor(std::move(tap));
    // The conflicting discounts went and the activity came in one calculation.
    EXPECT_EQ(cart().actId(), "A1");
    EXPECT_EQ(cart().isUseAuto(), "0");
    EXPECT_FALSE(cart().orderDiscount().orderRate.has_value());
    EXPECT_TRUE(discountedLines().isEmpty());
    // Clearing three discounts and setting the activity could have cost four calculations; exactly
    // one is allowed, and it must already carry the final cart.
    ASSERT_EQ(calculations().size(), before + 1);
    const nlohmann::ordered_json sent = calculations().last();
    EXPECT_EQ(sent.value("actId", std::string()), "A1");
    EXPECT_FALSE(sent.contains("orderDiscount"));
    // Searching the whole request text covers both lines at once, wherever the field might be
    // nested.
    EXPECT_EQ(sent.dump().find("cashierGoodsDiscount"), std::string::npos) << sent.dump();
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(QuickMealCheckoutPayStateTest, activitiesFoldAfterThreeAndAnotherChosenOneIsRefused)
{
    QList<CashierActListEntityData> acts;
    for (const char *id : {"A1", "A2", "A3", "A4"}) {
        CashierActListEntityData a;
        a.activityId = QString::fromLatin1(id);
        a.activityName = QString::fromLatin1(id);
        acts << a;
    }
    // Three activities fit without a toggle. With a fourth the list folds to three tiles and
    // offers "more", and unfolding shows all four.
    cart().setCashierActList(acts.mid(0, 3));
    EXPECT_EQ(state.activityTiles().size(), 3);
    EXPECT_TRUE(state.activityToggleKey().isEmpty());
    cart().setCashierActList(acts);
    EXPECT_EQ(state.activityTiles().size(), 3);
    EXPECT_EQ(state.activityToggleKey(), "more");
    state.toggleExpand();
    EXPECT_EQ(state.activityTiles().size(), 4);
    EXPECT_EQ(state.activityToggleKey(), "shouQi");

    cart().setActId(QStringLiteral("A1"));
    // One count serves both taps: the refused tap on A2 must leave it unchanged, and taking A1 off
    // must raise it by exactly one.
    const qsizetype before = calculations().size();
    QCoro::waitFor(state.activityTask(QStringLiteral("A2")));
    EXPECT_EQ(toasts.messages(), QStringList{tr("alreadyParticipatingInMarketingActivitiesToast")});
    EXPECT_EQ(cart().actId(), "A1");
    EXPECT_EQ(calculations().size(), before);
    // Tapping the chosen one again takes it off and calculates the bill without it.
    QCoro::waitFor(state.activityTask(QStringLiteral("A1")));
    EXPECT_EQ(cart().actId(), std::nullopt);
    ASSERT_EQ(calculations().size(), before + 1);
    // The request passes whether actId is left out or sent as null; only a string value would mean
    // that the activity is still applied.
    EXPECT_FALSE(calculations().last().contains("actId") && calculations().last()["actId"].is_string());
}

TEST_F(QuickMealCheckoutPayStateTest, memberButtonAllowsVoucherRowsWhileTheCardRefuses)
{
    checkout().addPayRowsInfo(PayRowsInfo{.amount = 800, .payId = QStringLiteral("V1"), .payType = QStringLiteral("m"),
                                          .paymentName = QStringLiteral("Meituan"), .status = QStringLiteral("2"),
                                          .couponType = QStringLiteral("0"),
                                          .verificationRecordId = QStringLiteral("VR1")});
    // The two buttons follow different rules on the same bill. With only a voucher row, this one
    // opens the look-up without a toast, while memberButtonTapped refuses. The empty toast list is
    // checked in between because messages add up.
    state.vipButtonTapped();
    settle();
    EXPECT_EQ(dialogs("MemberInquiryDialog").size(), 1);
    EXPECT_TRUE(toasts.messages().isEmpty());
    state.memberButtonTapped();
    EXPECT_EQ(toasts.messages(), QStringList{tr("paidOrdersDoNotAllowMemberOperationsToast")});
}

// An empty bill has paid nothing: the member button lets the member in; a paid row refuses.
TEST_F(QuickMealCheckoutPayStateTest, memberButtonOnAnEmptyBillOpensTheLookUp)
{
    ASSERT_TRUE(checkout().payList().isEmpty());
    state.vipButtonTapped();
    settle();
    EXPECT_EQ(dialogs("MemberInquiryDialog").size(), 1);
    EXPECT_TRUE(toasts.messages().isEmpty());

    // The first look-up is closed so that the empty list checked below speaks for the second press
    // alone.
    for (const NavEntry &e : AppNavigator::instance().stack())
        if (e.dialog)
            AppNavigator::instance().remove(e.id);
    // This row has type "1" and no voucher details, so the allowance for vouchers does not apply
    // and the press is refused.
    paid("1", 300);
    state.vipButtonTapped();
    settle();
    EXPECT_TRUE(dialogs("MemberInquiryDialog").isEmpty());
    EXPECT_EQ(toasts.messages(), QStringList{tr("paidOrdersDoNotAllowMemberOperationsToast")});
}

TEST_F(QuickMealCheckoutPayStateTest, memberTextsWithoutAndWithAMember)
{
    EXPECT_FALSE(state.hasMember());
    EXPECT_EQ(state.memberLevelName(), "-");
    EXPECT_EQ(state.vipButtonText(), tr("memberLogin"));
    struct Case {
        const char *cardType;
        const char *shown;
    };
    // Both the phone number and the card number are filled in each round, so the text shown
    // depends on cardType alone: "0" gives the phone number, "1" the card number.
    for (const Case &c : {Case{"0", "13800000000"}, Case{"1", "C-778"}}) {
        SCOPED_TRACE(c.cardType);
        MemberInfo info;
        info.levelName = QStringLiteral("Gold");
        info.cardType = QString::fromLatin1(c.cardType);
        info.tel = QStringLiteral("13800000000");
        info.cardNo = QStringLiteral("C-778");
        info.balanceSum = 12345;
        DetailInquiryEntity inquiry;
        inquiry.entity = DetailMemberEntity();
        inquiry.entity->data = info;
        MemberInformationLogic::to()->setDetailMemberEntity(inquiry);
        EXPECT_TRUE(state.hasMember());
        EXPECT_EQ(state.vipButtonText(), QString::fromLatin1(c.shown));
        EXPECT_TRUE(state.memberLineText().contains(QString::fromLatin1(c.shown)));
        EXPECT_EQ(state.memberLevelName(), "Gold");
    }
}

TEST_F(QuickMealCheckoutPayStateTest, memberLogoutForgetsTheMemberThenCancelsItsPayments)
{
    MemberInfo info;
    info.cardType = QStringLiteral("0");
    info.tel = QStringLiteral("13800000000");
    DetailInquiryEntity inquiry;
    inquiry.entity = DetailMemberEntity();
    inquiry.entity->data = info;
    MemberInformationLogic::to()->setDetailMemberEntity(inquiry);
    cart().setTel(QStringLiteral("13800000000"));
    paid("6", 500);
    const qsizetype before = calculations().size();
    // Neither start value can equal what is expected later, so the checks fail if the hook never
    // runs.
    std::optional<QString> telWhenCancelled = QStringLiteral("unseen");
    qsizetype calculationsWhenCancelled = -1;
    // The hook notes the cart's member and the number of calculations at the moment the cancel
    // step is asked for. Checks after the task could not show which came first. It refers to
    // locals of this test, so no step may run once the body has returned.
    engine.onStep = [&](const QString &) {
        telWhenCancelled = cart().tel();
        calculationsWhenCancelled = calculations().size();
    };
    QCoro::waitFor(state.memberLogoutTask());
    EXPECT_FALSE(state.hasMember());
    EXPECT_EQ(cart().tel(), std::nullopt);
    // The bill is calculated again without the member before the member's payments are cancelled.
    ASSERT_EQ(calculations().size(), before + 1);
    EXPECT_FALSE(calculations().last().contains("tel") && calculations().last()["tel"].is_string());
    EXPECT_EQ(calls, QStringList{"cancelJifenPay"});
    EXPECT_EQ(telWhenCancelled, std::nullopt);
    EXPECT_EQ(calculationsWhenCancelled, before + 1);
}

TEST_F(QuickMealCheckoutPayStateTest, addDishReturnsToOrderModeOnlyBeforePayments)
{
    InDishes::instance().setState(false);
    state.addDishTapped();
    EXPECT_TRUE(InDishes::instance().state());
    // Set back to false, because the first tap left it true and a refused second tap would
    // otherwise look like a successful one.
    InDishes::instance().setState(false);
    paid("1", 100);
    state.addDishTapped();
    EXPECT_FALSE(InDishes::instance().state());
    EXPECT_EQ(toasts.messages(), QStringList{tr("paymentOrderCannotAddDishesToast")});
}

} // namespace
