// The credit customer detail against the fake merchant server: the customer of the card (a late
// reply for another customer never shows), the bills with their range, "reset", the bill cells,
// and "pending_repayment" with its gate and its debt check.
#include "credit_bill_replies.h"
#include "dialog_stage_fixture.h"
#include "merchant_replies.h"
#include "recording_permission_gate.h"

#include "module/account_manager/account_people_detail_logic.h"
#include "module/account_manager/account_people_detail_providers.h"

using namespace credit_replies;

namespace {
// Opens customers on the detail card, lists their bills and starts a repayment, with replies held
// back where the order of arrival matters. setCreditUserId puts the new id into the select
// provider and empties the card before the customer is loaded. The bill list then builds its
// request from that same id and time range, so a customer has to be set before the bills are asked
// for by customer. The logic formats card and bills for display, and its repay() goes through the
// permission gate and the debt check before any dialog opens.
const QString infoPath = QStringLiteral("order/orderSale/v1/queryCreditUserInfo");

// The limit is fixed and the available part follows from the used one, so the figures always add
// up: 1200 used leaves 98800 of 100000 fen.
FakeReply customerInfo(const char *id, const char *name, int used)
{
    return FakeReply::envelope("00", "ok",
                               {{"detail",
                                 {{"creditUserId", id},
                                  {"userName", name},
                                  {"mobile", "13912345678"},
                                  {"countryDialCode", "86"},
                                  {"creditLimit", 100000},
                                  {"creditLimitAvailable", 100000 - used},
                                  {"creditLimitUsed", used}}}});
}

// Only the id is filled in, so a name seen on the card can only have come from the server's reply.
CreditUserList row(const char *id)
{
    CreditUserList user;
    user.creditUserId = QString::fromLatin1(id);
    return user;
}
} // namespace

struct AccountPeopleDetailTest : FeatureStageTest {
    AccountPeopleDetailTest() : FeatureStageTest("account_manager") {}
    RecordingPermissionGate gate;
    AccountPeopleDetailProvider &customer = accountPeopleDetailProvider();

    void SetUp() override
    {
        FeatureStageTest::SetUp();
        StaffPermissionHelper::setGate(&gate);
        server.setReply(billPath, billPage({{"B1", 1230}, {"B2", 770}}, 2));
    }
    void TearDown() override
    {
        StaffPermissionHelper::setGate(nullptr);
        FeatureStageTest::TearDown();
    }
    // An empty card and a customer without a name both give an empty text; where the difference
    // matters, the state itself is checked.
    QString shownName() const { return customer.state() ? customer.state()->userName.value_or(QString()) : QString(); }
};

TEST_F(AccountPeopleDetailTest, aLateReplyForAnEarlierCustomerNeverReachesTheCard)
{
    server.setReply(infoPath, FakeReply::held(customerInfo("U1", "First", 0)));
    // The outcome is shared with the running call, so the case can go on with other work and look
    // later whether that call has ended.
    const auto first = std::make_shared<EntryOutcome>();
    runVoidEntry(customer.setCreditUserId(row("U1")), first);
    // The first request must have arrived before the reply is changed below, or U1 could be
    // answered with U2's data.
    ASSERT_TRUE(server.waitForRequests(1));
    ASSERT_EQ(server.heldCount(), 1);
    EXPECT_EQ(accountPeopleSelectProvider().state().creditUserId, QStringLiteral("U1")) << "the filter turns at once";

    server.setReply(infoPath, customerInfo("U2", "Second", 500));
    QCoro::waitFor(customer.setCreditUserId(row("U2")));
    EXPECT_EQ(shownName(), QStringLiteral("Second"));
    // The reply for U1 now arrives last, after U2 is already on the card. Waiting for the first
    // call to end makes sure the late reply was handled before the name is checked again.
    server.releaseHeld();
    ASSERT_TRUE(until([&] { return first->done; }));
    EXPECT_EQ(shownName(), QStringLiteral("Second"));

    // Another opening empties the card before its customer comes.
    server.setReply(infoPath, FakeReply::held(customerInfo("U3", "Third", 0)));
    const auto third = std::make_shared<EntryOutcome>();
    runVoidEntry(customer.setCreditUserId(row("U3")), third);
    // Checked while the reply is still held, so the earlier customer has to go when the opening
    // starts and not when the new data comes.
    EXPECT_FALSE(customer.state().has_value());
    ASSERT_TRUE(until([&] { return server.heldCount() == 1; }));
    server.releaseHeld();
    ASSERT_TRUE(until([&] { return third->done; }));
    EXPECT_EQ(shownName(), QStringLiteral("Third"));
}

TEST_F(AccountPeopleDetailTest, theBillsFollowTheCustomerAndTheRangeAndResetKeepsTheCustomer)
{
    // A range is set before the opening, so that the check for a cleared range has something to
    // clear.
    accountPeopleSelectProvider().changeSelectTime({QStringLiteral("2026-11-01 00:00:00"),
                                                    QStringLiteral("2026-11-30 23:59:59"), -1});
    server.setReply(infoPath, customerInfo("U0", "Li", 1200));
    QCoro::waitFor(customer.setCreditUserId(row("U0")));
    AccountPeopleDetailLogic logic;
    EXPECT_EQ(logic.timeText(), Messages::text("select_time")) << "an opening clears the range";
    // The middle four digits are masked: 13912345678 becomes 139****5678.
    EXPECT_EQ(logic.mobile(), QStringLiteral("139****5678"));
    EXPECT_EQ(logic.creditLimitUsed(), QStringLiteral("￥12"));
    QCoro::waitFor(accountDetailListProvider().getList(true));
    EXPECT_EQ(lastBody("order/orderSale/v1/creditListList"),
              Json::parse(R"({"limit":20,"offset":0,"userType":"1","startTime":null,"endTime":null,"creditUserId":"U0"})"));

    accountPeopleSelectProvider().changeSelectTime({QStringLiteral("2026-12-01 00:00:00"),
                                                    QStringLiteral("2026-12-31 23:59:59"), 30});
    EXPECT_EQ(logic.timeText(), QStringLiteral("2026-12-01 00:00:00 ～ 2026-12-31 23:59:59"));
    QCoro::waitFor(accountDetailListProvider().getList(true));
    EXPECT_EQ(lastBody("order/orderSale/v1/creditListList")["startTime"], "2026-12-01 00:00:00");
    logic.reset();
    // Two direct loads and the one started by reset() make three requests. The count is needed,
    // because nothing is pending either before the reset has sent its own.
    ASSERT_TRUE(until([&] { return server.requestsTo(billPath).size() == 3 && merchantRepliesPending() == 0; }));
    const Json reset = lastBody("order/orderSale/v1/creditListList");
    EXPECT_EQ(reset["startTime"], nullptr);
    // The reset clears the range but not the customer; otherwise the card would show the bills of
    // everyone.
    EXPECT_EQ(reset["creditUserId"], "U0");
    EXPECT_EQ(logic.timeText(), Messages::text("select_time"));
}

TEST_F(AccountPeopleDetailTest, billCellsShowTheTypeAndARepaymentWithItsSign)
{
    Json rows = Json::array();
    rows.push_back({{"creditOrderId", "C1"}, {"type", "2"}, {"operateTime", "2026-12-01 10:00:00"}, {"creditAmount", 1200},
                    {"discountAmount", 0}, {"repayAmount", 1200}, {"refundAmount", 0}, {"repaymentName", "现金"}});
    // Only an amount and an unknown type are given here. Missing amounts are shown as ￥0 and
    // missing texts as blanks, so the row keeps its eight cells.
    rows.push_back({{"creditOrderId", "C2"}, {"type", "9"}, {"creditAmount", 500}});
    server.setReply(billPath, FakeReply::envelope("00", "ok", {{"rows", rows}, {"total", 2}}));
    AccountPeopleDetailLogic logic;
    QCoro::waitFor(accountDetailListProvider().getList(true));
    const QVariantList bills = logic.bills();
    ASSERT_EQ(bills.size(), 2);
    EXPECT_EQ(bills[0].toStringList(),
              (QStringList{"C1", Messages::text("pending_repayment"), "2026-12-01 10:00:00", "￥12", "￥0", "- ￥12",
                           "￥0", "现金"}));
    EXPECT_EQ(bills[1].toStringList(), (QStringList{"C2", "", "", "￥5", "￥0", " ￥0", "￥0", ""}));
}

TEST_F(AccountPeopleDetailTest, repayAsksTheRightAndOpensTheDialogOnlyForADebt)
{
    struct Case {
        const char *name;
        bool grant;
        int used;
        bool toast;
        bool dialog;
    };
    // A refusal is silent, with neither toast nor dialog. A debt of 0 gives only the toast, and 1
    // fen is the smallest debt that opens the dialog.
    const Case cases[] = {
        {"refused", false, 500, false, false},
        {"no debt", true, 0, true, false},
        {"one fen", true, 1, false, true},
    };
    load();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        gate.grant = c.grant;
        toasts.toasts.clear();
        server.setReply(infoPath, customerInfo("U0", "Li", c.used));
        // The customer is loaded anew in each round, since the debt check needs this round's used
        // amount on the card.
        QCoro::waitFor(customer.setCreditUserId(row("U0")));
        AccountPeopleDetailLogic logic;
        logic.repay();
        // repay() gives back nothing to wait for, so the recorded question is the sign that it has
        // started.
        ASSERT_TRUE(harness->waitFor([&] { return !gate.asked.isEmpty() && gate.asked.last() == StaffPermissionType::debtReturn; }));
        // The toast or the dialog comes after the question; this turn of the event loop gives it
        // time to appear, so that its absence means something.
        harness->processEvents();
        EXPECT_EQ(toastTexts().contains(Messages::text("current_account_people_no_need_repay")), c.toast);
        if (c.dialog) {
            ASSERT_TRUE(shown("accountRepaymentDialog"));
            // The amount may be filled in after the dialog appears, so it is waited for. 1 fen
            // reads ￥0.01.
            ASSERT_TRUE(harness->waitFor([&] { return textOf("repayDebt").endsWith(QStringLiteral("￥0.01")); }))
                << textOf("repayDebt").toStdString();
            // A reply still on its way or an overlay on top could get between the tap and the
            // button, so both must be gone first.
            ASSERT_TRUE(harness->waitFor([] { return merchantRepliesPending() == 0 && OverlayManager::instance().count() == 0; }));
            // The tap lands where the button rests: on a slow machine the dialog may still be coming in.
            ASSERT_TRUE(harness->settleScene());
            tap("repayCancel");
            ASSERT_TRUE(gone("accountRepaymentDialog"));
        } else {
            EXPECT_EQ(harness->find(QStringLiteral("accountRepaymentDialog")), nullptr);
        }
        // Without this the wait in the next round would be met at once by the debtReturn recorded
        // in this one.
        gate.asked.clear();
    }
}
