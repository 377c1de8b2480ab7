// The rules the three checkouts share: the payment gate, the commission staff, the payment voice,
// the pay list, the revocation road of a row and the settle step.
#include "module/config/checkout_rules.h"

#include "module/staff_permission/manager/staff_permission_helper.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"

#include "intl/messages.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "pub/manager/common_data_manager.h"
#include "pub/manager/user_info_manager.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

// Checks the checkout rules mostly as plain functions: rows and lines go in, a decision comes out,
// and tables of cases list the combinations. Three groups reach beyond that. The payment gate asks
// a recording gate installed by the fixture, the payment voice reads the shop's payment list and a
// stored switch, and the refusals raise toasts. Those sources are shared by the process, so the
// fixture clears the gate, the chosen staff and the payment list after each case. ruleText() lets
// the tables tell an unset text (null) from an empty one, which several rules depend on.
std::optional<QString> ruleText(const char *value)
{
    return value ? std::optional<QString>(QString::fromUtf8(value)) : std::nullopt;
}

// Stands in for the query of a staff member's right: it notes each title and type asked for and
// answers with `allow`. It finishes without suspending, so QCoro::waitFor() gets its answer
// straight away.
class RecordingPaymentGate final : public StaffPermissionGate {
public:
    QCoro::Task<bool> staffPermissionQuery(QString title, StaffPermissionType type) override
    {
        asked.emplace_back(std::move(title), type);
        co_return allow;
    }
    std::vector<std::pair<QString, StaffPermissionType>> asked;
    bool allow = true;
};

class CheckoutRulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The texts must be installed before the gate cases compare titles with Messages::text().
        Messages::install();
        StaffPermissionHelper::setGate(&gate);
    }
    void TearDown() override
    {
        // The helper holds a plain pointer to this fixture's member, so it has to be cleared
        // before the fixture is destroyed.
        StaffPermissionHelper::setGate(nullptr);
        UserInfoManager::instance().commissionStaff.reset();
        CommonDataManager::instance().updateShopPaymentList(CommonDataManager::PayTypeList{});
    }

    // GoogleTest builds a new fixture for each case, so a case starts with an empty record and a
    // gate that allows.
    RecordingPaymentGate gate;
};

// Builds a pay list row from texts, where a null leaves the field unset. The default status "2" is
// a completed payment; the pending row below uses "1". A voucher row has no pay kind, coupon type
// "0" and a record, as in payRow(nullptr, "2", "0", "R1", "O1").
PayRowsInfo payRow(const char *payType, const char *status = "2", const char *couponType = nullptr,
                const char *record = nullptr, const char *order = nullptr)
{
    PayRowsInfo r;
    r.payType = ruleText(payType);
    r.status = ruleText(status);
    r.couponType = ruleText(couponType);
    r.verificationRecordId = ruleText(record);
    r.busiOrderId = ruleText(order);
    return r;
}

} // namespace

TEST_F(CheckoutRulesTest, CheckoutGateAsksTheRightOfEachMethodKindUnderItsOwnTitle)
{
    struct Case {
        const char *kind;
        std::optional<StaffPermissionType> right;
        const char *titleKey;
    };
    // Several kinds can share a right: 1 and 2 ask finishOrder, 5 and 14 ask the group purchase
    // one. A kind without a right, the empty one included, must pass without a question.
    const std::vector<Case> cases = {
        {"1", StaffPermissionType::finishOrder, "account_authorization_finishOrder"},
        {"2", StaffPermissionType::finishOrder, "account_authorization_finishOrder"},
        {"8", StaffPermissionType::finishOrderDebtPending, "account_authorization_finishOrderDebtPending"},
        {"5", StaffPermissionType::finishOrderGroupPurchase, "account_authorization_finishOrderGroupPurchase"},
        {"14", StaffPermissionType::finishOrderGroupPurchase, "account_authorization_finishOrderGroupPurchase"},
        // Member balance, the card terminal and deposits ask their own gates elsewhere.
        {"3", std::nullopt, nullptr},
        {"10", std::nullopt, nullptr},
        {"12", std::nullopt, nullptr},
        {"", std::nullopt, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        // The record would otherwise grow over the loop, and the check for exactly one question
        // would fail from the second case on.
        gate.asked.clear();
        EXPECT_EQ(CheckoutGate::rightForPayment(QString::fromLatin1(c.kind)), c.right);
        EXPECT_TRUE(QCoro::waitFor(CheckoutGate::askForPayment(QString::fromLatin1(c.kind))));
        // No right means that the answer was true without the gate being asked, so there is no
        // title or type left to compare.
        if (!c.right) {
            EXPECT_TRUE(gate.asked.empty());
            continue;
        }
        ASSERT_EQ(gate.asked.size(), 1u);
        EXPECT_EQ(gate.asked.front().first, Messages::text(c.titleKey));
        EXPECT_NE(gate.asked.front().first, QString::fromLatin1(c.titleKey)); // a translation, not the key
        EXPECT_EQ(gate.asked.front().second, *c.right);
    }
}

TEST_F(CheckoutRulesTest, CheckoutGateRefusalIsTheAnswer)
{
    gate.allow = false;
    EXPECT_FALSE(QCoro::waitFor(CheckoutGate::askForPayment(QStringLiteral("8"))));
    // ask() takes the right directly, without a payment kind, and finds the title for it by
    // itself.
    EXPECT_FALSE(QCoro::waitFor(CheckoutGate::ask(StaffPermissionType::payDeposit)));
    ASSERT_EQ(gate.asked.size(), 2u);
    EXPECT_EQ(gate.asked.back().first, Messages::text("account_authorization_payDeposit"));
    // A kind without a gate is not refused by it.
    EXPECT_TRUE(QCoro::waitFor(CheckoutGate::askForPayment(QStringLiteral("3"))));
    // Still two: kind 3 was let through without asking, although the gate would have refused.
    EXPECT_EQ(gate.asked.size(), 2u);
}

TEST_F(CheckoutRulesTest, CommissionStaffIsTheChosenOneUntilTheOrderIsFinished)
{
    // The choice is kept for the whole process, so this start without staff relies on the reset in
    // TearDown.
    EXPECT_EQ(CommissionStaff::id(), std::nullopt);
    EXPECT_EQ(CommissionStaff::name(), std::nullopt);
    StaffInfo anna;
    anna.staffId = QStringLiteral("S7");
    anna.staffName = QStringLiteral("Anna");
    CommissionStaff::choose(anna);
    EXPECT_EQ(CommissionStaff::id(), QStringLiteral("S7"));
    EXPECT_EQ(CommissionStaff::name(), QStringLiteral("Anna"));
    // A picker closed without a choice keeps the one made before.
    CommissionStaff::choose(std::nullopt);
    EXPECT_EQ(CommissionStaff::id(), QStringLiteral("S7"));
    CommissionStaff::clear();
    EXPECT_EQ(CommissionStaff::id(), std::nullopt);
    EXPECT_EQ(CommissionStaff::name(), std::nullopt);
}

TEST_F(CheckoutRulesTest, CommissionStaffIsAskedOnlyBeforeTheFirstPaymentOfAShopThatPaysCommission)
{
    struct Case {
        bool commissionOn;
        bool payments;
        bool deposits;
        bool asked;
    };
    // The one combination that asks is commission on with neither a payment nor a deposit. Either
    // of them alone is enough to stop the question, and with commission off it is not asked at
    // all.
    const std::vector<Case> cases = {
        {true, false, false, true},  {true, true, false, false},  {true, false, true, false},
        {false, false, false, false}, {false, true, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.commissionOn << c.payments << c.deposits);
        ShopBusiConfigDto config;
        // The setting is a text, "1" for on and "0" for off.
        config.isOpenEmployeeCommission = c.commissionOn ? QStringLiteral("1") : QStringLiteral("0");
        UserInfoManager::instance().setShopBusiConfigDto(config);
        EXPECT_EQ(CommissionStaff::isAsked(c.payments, c.deposits), c.asked);
    }
}

TEST_F(CheckoutRulesTest, PaymentVoiceAnnouncesTheKnownKindsOfAnnouncedMethods)
{
    TempHome home;
    ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
    auto method = [](const char *id, const char *source) {
        auto m = std::make_shared<PayTypeInfo>();
        m->id = ruleText(id);
        m->source = ruleText(source);
        return m;
    };
    // One method for each answer the source check can give: source "3" is announced, source "2" is
    // not, and one has no source.
    CommonDataManager::instance().updateShopPaymentList(
        CommonDataManager::PayTypeList{method("own", "3"), method("other", "2"), method("bare", nullptr)});
    struct Case {
        const char *name;
        std::optional<qint64> amount;
        const char *payType;
        const char *methodId;
        std::optional<VoicePlayPayType> said;
    };
    // A null or empty method id skips the method check; any other id must be in the shop's list
    // with source "3". The amount only has to be present, so 0 is still announced, as the union
    // pay row shows. The pay kinds that speak are 1, 3, 4, 5 and 6; kinds 2 and d stay silent.
    const std::vector<Case> cases = {
        {"cash without a method", 100, "1", nullptr, VoicePlayPayType::cash},
        {"empty method id", 100, "3", "", VoicePlayPayType::weChat},
        {"a method of source 3", 100, "4", "own", VoicePlayPayType::alipay},
        {"union pay", 0, "5", "own", VoicePlayPayType::unionPay},
        {"member card", 100, "6", nullptr, VoicePlayPayType::membershipCard},
        {"a method of another source", 100, "1", "other", std::nullopt},
        {"a method without a source", 100, "1", "bare", std::nullopt},
        {"a method the shop does not have", 100, "1", "gone", std::nullopt},
        {"no amount", std::nullopt, "1", nullptr, std::nullopt},
        {"no pay kind", 100, nullptr, nullptr, std::nullopt},
        {"empty pay kind", 100, "", nullptr, std::nullopt},
        {"a kind the voice does not know", 100, "2", nullptr, std::nullopt},
        {"on account", 100, "d", nullptr, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PaymentVoice::announcementOf(c.amount, ruleText(c.payType), ruleText(c.methodId)), c.said);
    }
    // The device's switch silences every payment.
    ASSERT_TRUE(QCoro::waitFor(SpManager::putBool(QString::fromLatin1(SpKeys::cashierPaymentVoicePlaySwitch), false))
                    .value_or(false));
    // The same cash payment as in the first row of the table, which was announced while the switch
    // was untouched.
    EXPECT_EQ(PaymentVoice::announcementOf(100, ruleText("1"), std::nullopt), std::nullopt);
}

TEST_F(CheckoutRulesTest, PaymentVoiceNamesItsKindsForThePlayer)
{
    // These names are passed to the player as texts, so renaming an enum value must not change
    // them.
    EXPECT_EQ(PaymentVoice::kindName(VoicePlayPayType::cash), QStringLiteral("cash"));
    EXPECT_EQ(PaymentVoice::kindName(VoicePlayPayType::weChat), QStringLiteral("weChat"));
    EXPECT_EQ(PaymentVoice::kindName(VoicePlayPayType::alipay), QStringLiteral("alipay"));
    EXPECT_EQ(PaymentVoice::kindName(VoicePlayPayType::unionPay), QStringLiteral("unionPay"));
    EXPECT_EQ(PaymentVoice::kindName(VoicePlayPayType::membershipCard), QStringLiteral("membershipCard"));
}

TEST_F(CheckoutRulesTest, PayListQuestions)
{
    // The rows differ in one respect at a time. The first is a full voucher, the second has an
    // empty record, the pending one has status "1", and the last cash row has an empty order id.
    const PayRowsInfo voucher = payRow(nullptr, "2", "0", "R1", "O1");
    const PayRowsInfo voucherWithoutRecord = payRow(nullptr, "2", "0", "", "O1");
    const PayRowsInfo cash = payRow("1", "2", nullptr, nullptr, "O1");
    const PayRowsInfo pending = payRow("3", "1", nullptr, nullptr, "O1");
    const PayRowsInfo cashWithoutOrder = payRow("1", "2", nullptr, nullptr, "");
    struct Case {
        const char *name;
        QList<PayRowsInfo> rows;
        bool deposits;
        bool onlyVouchers;
        bool first;
        bool ordered;
        bool pending;
        bool member;
    };
    // An empty list is a first payment but not a list of vouchers only. A deposit ends the first
    // payment and the member change, while onlyVoucherFirstRows looks at the rows alone and stays
    // true. A voucher row without its record is treated as an ordinary payment, so it counts as
    // ordered. Cash of no order is not ordered, yet it still means that this is no longer the
    // first payment.
    const std::vector<Case> cases = {
        {"empty", {}, false, false, true, false, false, true},
        {"empty with a deposit", {}, true, false, false, false, false, false},
        {"vouchers only", {voucher, voucher}, false, true, true, false, false, true},
        {"vouchers only with a deposit", {voucher}, true, true, false, false, false, false},
        {"a voucher row without its record", {voucherWithoutRecord}, false, false, false, true, false, false},
        {"a voucher and cash", {voucher, cash}, false, false, false, true, false, false},
        {"a pending payment", {pending}, false, false, false, true, true, false},
        {"cash of no order", {cashWithoutOrder}, false, false, false, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PayListRules::onlyVoucherFirstRows(c.rows), c.onlyVouchers);
        EXPECT_EQ(PayListRules::isFirstPayment(c.rows, c.deposits), c.first);
        EXPECT_EQ(PayListRules::hasOrderedPayment(c.rows), c.ordered);
        EXPECT_EQ(PayListRules::hasPendingPayment(c.rows), c.pending);
        EXPECT_EQ(PayListRules::allowsMemberChange(c.rows, c.deposits), c.member);
    }
}

TEST_F(CheckoutRulesTest, ANewPaymentIsRefusedWhileOneIsPendingOrNothingIsDue)
{
    struct Case {
        bool pending;
        qint64 remain;
        bool refused;
        const char *toast;
    };
    // An overpaid bill (-10) is covered just like one with 0 due, while 1 is enough to allow
    // another payment. With a payment pending and 0 due, both checks would refuse.
    const std::vector<Case> cases = {
        {false, 1, false, nullptr},
        {true, 500, true, "nonFinalPaymentToast"},
        {true, 0, true, "nonFinalPaymentToast"},
        {false, 0, true, "paymentSufficientToast"},
        {false, -10, true, "paymentSufficientToast"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.pending << " " << c.remain);
        // Built anew in each pass, so the toasts counted below belong to this case alone.
        RecordingToastPresenter toasts;
        // The order of the checks: a pending payment is told before a covered bill.
        const bool refused = PayListRules::refusesWhilePending(c.pending) || PayListRules::refusesWhenCovered(c.remain);
        EXPECT_EQ(refused, c.refused);
        if (!c.toast) {
            EXPECT_TRUE(toasts.toasts.empty());
            continue;
        }
        ASSERT_EQ(toasts.toasts.size(), 1u);
        EXPECT_TRUE(toasts.toasts.front().center);
        EXPECT_EQ(toasts.toasts.front().message, Messages::text(c.toast));
    }
}

TEST_F(CheckoutRulesTest, RevocationRoadOfARow)
{
    using Road = PaymentRevocation::Road;
    // The three answers are separate: which road takes the payment back, whether the member's
    // balance is restored, and whether the payment depends on the member.
    struct Case {
        const char *name;
        PayRowsInfo row;
        Road road;
        bool memberBalance;
        bool memberPayment; // goes when the member leaves
    };
    // An empty pay kind is treated like an unset one, but that alone does not make a voucher:
    // without a coupon type the row is refunded. Coupon type "1" with kind 9 is refunded as well,
    // even though it has a record. Kind 6 is both a member payment and a balance to give back,
    // whereas kind s is just the former.
    const std::vector<Case> cases = {
        {"verified voucher", payRow(nullptr, "2", "0", "R1"), Road::voucherFirst, false, false},
        {"voucher with an empty pay kind", payRow("", "2", "0", "R1"), Road::voucherFirst, false, false},
        {"voucher platform payment", payRow("9", "2", "1", "R1"), Road::refund, false, false},
        {"card terminal", payRow("10"), Road::cardTerminal, false, false},
        {"member balance", payRow("6"), Road::refund, true, true},
        {"member points", payRow("s"), Road::refund, false, true},
        {"on account", payRow("d"), Road::refund, false, false},
        {"on account, the other code", payRow("8"), Road::refund, false, false},
        {"no pay kind, no coupon", payRow(nullptr), Road::refund, false, false},
        {"cash", payRow("1"), Road::refund, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PaymentRevocation::roadOf(c.row), c.road);
        EXPECT_EQ(PaymentRevocation::givesMemberBalanceBack(c.row), c.memberBalance);
        EXPECT_EQ(PaymentRevocation::isMemberPayment(c.row), c.memberPayment);
    }
}

TEST_F(CheckoutRulesTest, SettleStepOfTheAmountDue)
{
    using Step = SettleRule::Step;
    struct Case {
        qint64 remain;
        bool paid;
        bool onAccount;
        Step step;
    };
    // With something still due nothing happens, paid or not. At exactly 0 an unpaid order needs a
    // zero payment and a paid one is finished. Below 0 a paid order is finished too, unless it was
    // paid on account: -5 gives noChangeOnCredit, while 0 on account finishes normally. An unpaid
    // order below 0 does nothing.
    const std::vector<Case> cases = {
        {1, true, false, Step::nothing},      {1, false, false, Step::nothing},
        {0, false, false, Step::zeroPayment}, {-5, false, false, Step::nothing},
        {0, true, false, Step::finish},       {0, true, true, Step::finish},
        {-5, true, false, Step::finish},      {-5, true, true, Step::noChangeOnCredit},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.remain << " " << c.paid << " " << c.onAccount);
        EXPECT_EQ(SettleRule::stepFor(c.remain, c.paid, c.onAccount), c.step);
    }
}

TEST_F(CheckoutRulesTest, AVerifiedVoucherBecomesAPaidVoucherFirstRow)
{
    CouponRecord record;
    record.busiOrderId = QStringLiteral("O1");
    record.goodsId = QStringLiteral("G1");
    record.verificationRecordId = QStringLiteral("R1");
    record.amount = 1500;
    record.paymentName = QStringLiteral("Meituan");
    record.paymentNameId = QStringLiteral("M5");
    // The amount is taken over unchanged, 1500 in and 1500 out, and both status fields are set to
    // "2" although the record has neither.
    const PayRowsInfo row = PayListRules::voucherFirstRowOf(record);
    EXPECT_EQ(row.paymentName, QStringLiteral("Meituan"));
    EXPECT_EQ(row.amount, 1500);
    EXPECT_EQ(row.verificationRecordId, QStringLiteral("R1"));
    EXPECT_EQ(row.paymentNameId, QStringLiteral("M5"));
    EXPECT_EQ(row.busiOrderId, QStringLiteral("O1"));
    EXPECT_EQ(row.payStatus, QStringLiteral("2"));
    EXPECT_EQ(row.status, QStringLiteral("2"));
    EXPECT_EQ(row.couponType, QStringLiteral("0"));
    // The pay kind has to stay unset, as that is part of how such a row is told from an ordinary
    // payment.
    EXPECT_EQ(row.payType, std::nullopt);
    // The new row is passed back to the rules that will meet it later, so the builder and the
    // recognising side cannot drift apart unnoticed.
    EXPECT_TRUE(PayListRules::isVoucherFirstRow(row));
    EXPECT_EQ(PaymentRevocation::roadOf(row), PaymentRevocation::Road::voucherFirst);
}

TEST_F(CheckoutRulesTest, DroppingAVoucherRecordUnmarksOnlyItsLines)
{
    // A line carries the record and the deduction flag twice, on itself and in passThroughFiled,
    // and dropping a record has to clear both places.
    auto line = [](const char *record) {
        GoodsInfo g;
        g.verificationRecordId = ruleText(record);
        g.isPackageCouponDeduction = QStringLiteral("1");
        PassThroughFiled through;
        through.verificationRecordId = ruleText(record);
        through.isPackageCouponDeduction = QStringLiteral("1");
        g.passThroughFiled = through;
        return g;
    };
    QList<GoodsInfo> lines{line("R1"), line("R2"), line("R1")};
    // Leaves the third line without the pass-through part, so the drop must cope with its absence
    // and still clear the line's own fields.
    lines[2].passThroughFiled.reset();
    PayListRules::dropVoucherRecordFromLines(lines, QStringLiteral("R1"));
    for (int i : {0, 2}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].verificationRecordId, std::nullopt);
        EXPECT_EQ(lines[i].isPackageCouponDeduction, std::nullopt);
    }
    ASSERT_TRUE(lines[0].passThroughFiled);
    EXPECT_EQ(lines[0].passThroughFiled->verificationRecordId, std::nullopt);
    EXPECT_EQ(lines[0].passThroughFiled->isPackageCouponDeduction, std::nullopt);
    // The line of the other record keeps its record, its flag and its pass-through part.
    EXPECT_EQ(lines[1].verificationRecordId, QStringLiteral("R2"));
    EXPECT_EQ(lines[1].isPackageCouponDeduction, QStringLiteral("1"));
    ASSERT_TRUE(lines[1].passThroughFiled);
    EXPECT_EQ(lines[1].passThroughFiled->verificationRecordId, QStringLiteral("R2"));
}

TEST_F(CheckoutRulesTest, VouchersPayingTheWholeOrderAndTheSubmitBeforeSettling)
{
    auto line = [](const char *record, const char *setMeal) {
        GoodsInfo g;
        g.verificationRecordId = ruleText(record);
        g.isPackageCouponDeduction = ruleText(setMeal);
        return g;
    };
    struct GoodsCase {
        const char *name;
        QList<GoodsInfo> lines;
        qsizetype records;
        bool only;
    };
    // True needs every line to have a record and the set meal flag "1", and as many records as
    // there are lines. Two lines sharing R1 with one record fail on the count. An empty cart is
    // not paid by vouchers, even with a record at hand.
    const std::vector<GoodsCase> goods = {
        {"two voucher set meals, two records", {line("R1", "1"), line("R2", "1")}, 2, true},
        {"fewer records than lines", {line("R1", "1"), line("R1", "1")}, 1, false},
        {"a line without a record", {line("R1", "1"), line(nullptr, "1")}, 2, false},
        {"a voucher line that is no set meal", {line("R1", "0")}, 1, false},
        {"no records", {line("R1", "1")}, 0, false},
        {"no lines", {}, 1, false},
    };
    for (const GoodsCase &c : goods) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PayListRules::onlyVoucherGoods(c.lines, c.records), c.only);
    }
    const PayRowsInfo voucher = payRow(nullptr, "2", "0", "R1", "O1");
    const PayRowsInfo cash = payRow("1", "2", nullptr, nullptr, "O1");
    struct SubmitCase {
        const char *name;
        QList<PayRowsInfo> rows;
        bool deposits;
        bool onlyGoods;
        bool submits;
    };
    // A payment of the order rules the submit out first, even when onlyGoods is true. Next,
    // onlyGoods is enough by itself, even with a deposit. Failing that, a list of nothing but
    // voucher rows submits, and there a deposit prevents it. With nothing paid there is no submit.
    const std::vector<SubmitCase> submit = {
        {"a payment of the order already", {cash}, false, true, false},
        {"the vouchers pay the whole order", {}, true, true, true},
        {"voucher rows only", {voucher}, false, false, true},
        {"voucher rows and a deposit", {voucher}, true, false, false},
        {"nothing paid", {}, false, false, false},
    };
    for (const SubmitCase &c : submit) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PayListRules::submitsBeforeSettling(c.rows, c.deposits, c.onlyGoods), c.submits);
    }
}

TEST_F(CheckoutRulesTest, AFinishRequestCarriesTheDepositSettlement)
{
    TessaryDepositList first;
    first.depositId = QStringLiteral("D1");
    TessaryDepositList second;
    second.depositId = QStringLiteral("D2");
    // The same options object goes through all three calls below, so anything left over from an
    // earlier call would show.
    RepositoryFinishOptions options;
    FinishRequest::putDepositSettlement(options, QList<TessaryDepositList>{first, second}, true, QStringLiteral("cash"));
    ASSERT_TRUE(options.tessaryDepositList);
    ASSERT_EQ(options.tessaryDepositList->size(), 2u);
    // Deposits are sent as their JSON, in the order given.
    EXPECT_EQ(options.tessaryDepositList->at(0), first.toJson());
    EXPECT_EQ(options.tessaryDepositList->at(1), second.toJson());
    EXPECT_EQ(options.printEarnestRefundTicket, true);
    EXPECT_EQ(options.refundMethod, QStringLiteral("cash"));

    // Without deposits the request sends none (null), and nothing of an earlier settlement stays.
    FinishRequest::putDepositSettlement(options, std::nullopt, std::nullopt, std::nullopt);
    // On an optional this checks that no value is present. That matters for the print flag, where
    // a stored false would be a different answer from none.
    EXPECT_FALSE(options.tessaryDepositList);
    EXPECT_FALSE(options.printEarnestRefundTicket);
    EXPECT_FALSE(options.refundMethod);
    // An empty list is sent as an empty list, not as null.
    FinishRequest::putDepositSettlement(options, QList<TessaryDepositList>{}, false, std::nullopt);
    ASSERT_TRUE(options.tessaryDepositList);
    EXPECT_TRUE(options.tessaryDepositList->empty());
    // Here the flag must be present and false; an unset optional would not equal false.
    EXPECT_EQ(options.printEarnestRefundTicket, false);
}

TEST_F(CheckoutRulesTest, TheCouponPreCheckTakesEachLineWithItsRealAmountOnceCalculated)
{
    GoodsInfo calculated;
    calculated.skuId = QStringLiteral("K1");
    calculated.groupId = QStringLiteral("G1");
    // The first line is the one with a calculated sum. The second has no totals at all, and the
    // third has totals whose sum is unset.
    StatisticGoods totals;
    totals.allRealPriceSum = 2350;
    calculated.statisticGoods = totals;
    GoodsInfo fresh;
    fresh.skuId = QStringLiteral("K2");
    GoodsInfo withoutSum = fresh;
    // Must come out like the line without totals: an unset sum gives no amount, not "0".
    withoutSum.statisticGoods = StatisticGoods{};
    const QList<RequestCouponPreCheck::Goods> lines =
        CheckoutCoupons::preCheckLinesOf(QList<GoodsInfo>{calculated, fresh, withoutSum});
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].skuId, QStringLiteral("K1"));
    EXPECT_EQ(lines[0].groupId, QStringLiteral("G1"));
    // The amount is sent as the sum's digits in text form, 2350 as "2350", with no decimal point
    // put in.
    EXPECT_EQ(lines[0].realAmount, QStringLiteral("2350"));
    EXPECT_EQ(lines[1].skuId, QStringLiteral("K2"));
    // A missing group stays unset in the request and does not become an empty text.
    EXPECT_EQ(lines[1].groupId, std::nullopt);
    EXPECT_EQ(lines[1].realAmount, std::nullopt);
    EXPECT_EQ(lines[2].realAmount, std::nullopt);
    EXPECT_TRUE(CheckoutCoupons::preCheckLinesOf({}).isEmpty());
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(CheckoutRulesTest);
