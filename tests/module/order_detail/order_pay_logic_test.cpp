// The open-order payment controller on the order records' own wiring, the fake merchant server and
// the fake clock: the deposit deductions, the on-account flag after a reload, the payment bodies of
// each cashier kind, how long a pending payment is polled, and a payment whose reply was lost.
#include "dialog_probe.h"
#include "dialog_stage_fixture.h"
#include "golden_file.h"

#include "module/order_detail/order_pay_logic.h"
#include "pub/widget/navigation/controller_registry.h"
#include "shared_process.h"

namespace order_pay_logic_test {

using Json = nlohmann::ordered_json;
// Each path is used twice: setReply scripts the answer under it, and requestsTo counts and reads
// the calls that arrived under it.
const QString kList = QStringLiteral("/shop/tessaryBusi/v1/listPayList");
const QString kPay = QStringLiteral("shop/tessaryBusi/v1/firstPayPay");
const QString kStatus = QStringLiteral("shop/tessaryBusi/v1/queryPayStatus");
const QString kClosePay = QStringLiteral("shop/tessaryBusi/v1/closePay");
// SetUp puts the controller into the registry under this owner and TearDown releases the same
// owner, so both must use one number.
constexpr int kOwner = 9117;

// The status goes into both "status" and "payStatus", so the two never disagree here. The default
// "2" counts as paid, while "1" is a pending row that adds nothing to hasPayAmount. The pay id is
// built from the type, so two rows of type "1" share the id "P-1".
Json payRow(const char *payType, qint64 amount, const char *status = "2")
{
    return {{"busiOrderId", "BO7"}, {"payId", std::string("P-") + payType}, {"payType", payType},
            {"paymentName", payType}, {"amount", amount}, {"status", status}, {"payStatus", status}};
}
// An untouched deposit: what remains equals its total. The id doubles as the deposit number.
Json deposit(const char *id, qint64 remainAmount)
{
    return {{"depositId", id}, {"depositNo", id}, {"remainAmount", remainAmount}, {"totalAmount", remainAmount}};
}
// Pay rows and deposits travel in one reply, so a single reload brings both. Without deposits the
// list is sent empty rather than left out.
FakeReply listReply(const Json &rows, const Json &deposits = Json::array())
{
    return FakeReply::envelope("00", QString(), Json{{"rows", rows}, {"tessaryDepositList", deposits}});
}
// The status decides what firstPay does next: "3" ends in the payFailed toast, "1" leaves the
// payment pending and starts the poll. The pay id is PAY1 for whichever request is answered.
FakeReply payReply(const char *status)
{
    return FakeReply::envelope("00", QString(), Json{{"detail", {{"payId", "PAY1"}, {"payStatus", status}}}});
}
// The name is read as UTF-8 because the cases pass Chinese text; id and type are plain digits and
// letters.
PayTypeInfo method(const char *id, const char *type, const char *name)
{
    PayTypeInfo m;
    m.id = QString::fromLatin1(id);
    m.paymentType = QString::fromLatin1(type);
    m.paymentName = QString::fromUtf8(name);
    return m;
}

// Runs the controller from the registry instead of building one, so each case meets it wired as
// the order records do. Cases script the server, call the controller, and then use reload() or
// tick() to wait until the effect has arrived before they check its fields.
class OrderPayLogicTest : public FeatureStageTest {
protected:
    OrderPayLogicTest() : FeatureStageTest("order_detail") {}
    void SetUp() override
    {
        FeatureStageTest::SetUp();
        ASSERT_TRUE(ControllerRegistry::hasFactory(QStringLiteral("OrderPayLogic")));
        // The put has to come before to(), which is expected to find the controller in the
        // registry.
        ControllerRegistry::instance().put(QStringLiteral("OrderPayLogic"), QString(), kOwner);
        logic = OrderPayLogic::to();
        ASSERT_NE(logic, nullptr);
        logic->busiOrderId = QStringLiteral("BO7");
        // An empty list stands ready for the reloads the controller starts by itself; cases that
        // need rows replace it.
        server.setReply(kList, listReply(Json::array()));
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the controller's owner is released while the base fixture still
        // stands. The plain logic pointer owns nothing and must not be used after this.
        ControllerRegistry::instance().releaseOwner(kOwner);
        FeatureStageTest::TearDown();
    }
    // Both marks are taken before the call. The request alone would only show that the question
    // was sent; the higher revision shows that the controller has taken in the answer, so totals
    // read afterwards are the new ones.
    void reload()
    {
        const qsizetype before = server.requestsTo(kList).size();
        const int revision = logic->revision();
        logic->listPayList();
        ASSERT_TRUE(until([&] { return server.requestsTo(kList).size() > before && logic->revision() > revision; }));
    }
    // A deposit with no deduction set gives -1, which keeps it apart from one that was considered
    // and gives 0.
    QList<qint64> deductions() const
    {
        QList<qint64> out;
        for (const TessaryDepositList &d : logic->depositList)
            out << d.deductedAmount.value_or(-1);
        return out;
    }
    // One fake second of the poll: its query, or the closing of the payment, reaches the server.
    void tick()
    {
        // Queries and closings are counted together because the last second of a poll sends a
        // closePay instead of a query; waiting for queries alone would hang there.
        const qsizetype before = server.requestsTo(kStatus).size() + server.requestsTo(kClosePay).size();
        clock.advance(1000);
        EXPECT_TRUE(until([&] { return server.requestsTo(kStatus).size() + server.requestsTo(kClosePay).size() > before; }));
        // The wait ends once the request is in; pending events are then run so that the reply can
        // be handled before the next second passes.
        harness->processEvents();
    }
    OrderPayLogic *logic = nullptr;
};

TEST_F(OrderPayLogicTest, DepositsPayWhatTheRowsLeaveOpenInListOrder)
{
    // The amount due is set before the reload, since the deductions are worked out against it when
    // the list arrives.
    logic->totalAmount = 420;
    server.setReply(kList, listReply(Json::array(), Json::array({deposit("D1", 300), deposit("D2", 200)})));
    reload();
    // Of the 420 due, D1 gives its full 300 and D2 only the 120 still open out of its 200.
    EXPECT_EQ(deductions(), (QList<qint64>{300, 120}));
    EXPECT_EQ(logic->depositDeductAmount, 420);
    EXPECT_EQ(logic->remain(), 0);

    server.setReply(kList, listReply(Json::array({payRow("1", 150), payRow("1", 99, "1")}),
                                     Json::array({deposit("D1", 300), deposit("D2", 200)})));
    reload();
    EXPECT_EQ(logic->hasPayAmount, 150) << "a pending row pays nothing yet";
    // With 150 paid, 420 - 150 = 270 is left. D1 covers that alone from its 300, so D2 gives 0.
    // Counting the pending 99 would have left 171.
    EXPECT_EQ(deductions(), (QList<qint64>{270, 0}));
    EXPECT_EQ(logic->remain(), 0);

    // Paid beyond what is due: no deposit is used, the change shows as a negative rest.
    server.setReply(kList, listReply(Json::array({payRow("1", 500)}), Json::array({deposit("D1", 300)})));
    reload();
    EXPECT_EQ(deductions(), (QList<qint64>{0}));
    // 420 due less 500 paid is -80; the rest is not cut off at zero.
    EXPECT_EQ(logic->remain(), -80);

    logic->removeDepositPay(QStringLiteral("D1"));
    EXPECT_TRUE(logic->depositList.isEmpty());
    EXPECT_EQ(logic->depositDeductAmount, 0);
}

TEST_F(OrderPayLogicTest, RevokingTheOnAccountRowAllowsOnAccountAgain)
{
    logic->totalAmount = 1000;
    // A row of type "d" is what raises hasCreditPay. Both rows count as paid: 1000 - 400 - 100 =
    // 500.
    server.setReply(kList, listReply(Json::array({payRow("d", 400), payRow("1", 100)})));
    reload();
    EXPECT_TRUE(logic->hasCreditPay);
    EXPECT_EQ(logic->payRows.size(), 2);
    EXPECT_EQ(logic->remain(), 500);

    // The new list lacks the "d" row, so the flag must be worked out afresh on each reload and not
    // merely switched on. The rest grows to 1000 - 100 = 900.
    server.setReply(kList, listReply(Json::array({payRow("1", 100)})));
    reload();
    EXPECT_FALSE(logic->hasCreditPay);
    EXPECT_EQ(logic->remain(), 900);
}

TEST_F(OrderPayLogicTest, PaymentBodiesOfEachCashierKind)
{
    // The cashier kind and args.payType are set separately: "balance" and "points" share kind and
    // method and differ in their arguments and amount.
    struct Case {
        const char *golden;
        CashierType kind;
        qint64 amount;
        PayTypeInfo method;
        OrderFirstPayArgs args;
    };
    OrderFirstPayArgs cash;
    cash.payType = PayType::cash;
    OrderFirstPayArgs scan;
    // The blanks around the code are deliberate: the golden file pins down what the request makes
    // of them.
    scan.payCode = QStringLiteral("  134567890123456789 ");
    scan.showLoading = false;
    OrderFirstPayArgs balance;
    balance.payType = PayType::member;
    OrderFirstPayArgs points;
    points.payType = PayType::jifen;
    // Score 300, value 150 and amount 50 all differ, so a mix-up between the three fields shows in
    // the golden file.
    points.score = 300;
    points.scoreToAmt = 150;
    OrderFirstPayArgs credit;
    credit.payType = PayType::onAccount;
    credit.creditUserId = QStringLiteral("CU9");
    credit.token = QStringLiteral("tok-1");
    const std::vector<Case> cases = {
        {"cash", CashierType::cash, 500, method("M1", "1", "现金"), cash},
        {"scan", CashierType::scan, 320, method("M2", "2", "扫码"), scan},
        {"balance", CashierType::member, 200, method("M3", "3", "会员"), balance},
        {"points", CashierType::member, 50, method("M3", "3", "会员"), points},
        {"on_account", CashierType::onAccount, 700, method("M8", "8", "挂账"), credit},
    };
    // Each payment is answered as failed, which gives one payFailed toast per case, five in the
    // end.
    server.setReply(kPay, payReply("3"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.golden);
        const qsizetype before = server.requestsTo(kPay).size();
        // The request id comes from the case name, which keeps the body the same from run to run
        // and comparable with a stored file.
        QCoro::waitFor(logic->firstPay(c.kind, c.amount, c.method, QStringLiteral("REQ-") + QString::fromLatin1(c.golden),
                                       c.args));
        ASSERT_EQ(server.requestsTo(kPay).size(), before + 1);
        const QString body = server.requestsTo(kPay).last().bodyText();
        EXPECT_FALSE(body.contains(QStringLiteral("couponInfo")));
        // The body is parsed and written again with indentation to be readable in the golden file.
        // The ordered Json type keeps the keys in the order they were sent.
        EXPECT_TRUE(GoldenFile::compare(QStringLiteral("module/order_detail/first_pay_%1.json").arg(QString::fromLatin1(c.golden)),
                                        QString::fromStdString(Json::parse(body.toStdString()).dump(2))));
    }
    EXPECT_EQ(toastTexts().count(Messages::text("payFailed")), int(cases.size()));
}

TEST_F(OrderPayLogicTest, PollLengthsAfterATimeOutAndAfterAFinalStatus)
{
    load();
    server.setReply(kStatus, FakeReply::envelope("00", QString(), Json{{"detail", {{"payId", "PAY1"}, {"payStatus", "1"}}}}));
    server.setReply(kPay, payReply("1"));
    // A pending payment returns false just as a failed one does; only isPolling() tells that its
    // outcome is still open.
    EXPECT_FALSE(QCoro::waitFor(logic->firstPay(CashierType::cash, 100, method("M1", "1", "现金"), QStringLiteral("R1"))));
    ASSERT_TRUE(logic->isPolling());
    // Forty seconds bring forty queries, and the forty-first closes the payment.
    for (int i = 0; i < 41; ++i)
        tick();
    EXPECT_EQ(server.requestsTo(kStatus).size(), 40);
    ASSERT_TRUE(until([&] { return toastTexts().contains(Messages::text("vip_paymentFailedToast")); }));
    ASSERT_EQ(server.requestsTo(kClosePay).size(), 1);
    EXPECT_EQ(Json::parse(server.requestsTo(kClosePay).first().body.toStdString()),
              (Json{{"busiOrderId", "BO7"}, {"payId", "PAY1"}}));
    EXPECT_FALSE(logic->isPolling());
    // Timing out keeps the first poll length; only a final status, as in the next payment,
    // switches to kNextPollCount.
    EXPECT_EQ(logic->queryCount, OrderPayLogic::kFirstPollCount);

    // A second payment, paid on the third query: the poll after it runs 30 queries.
    server.enqueueReply(kStatus, FakeReply::envelope("00", QString(), Json{{"detail", {{"payId", "PAY2"}, {"payStatus", "1"}}}}));
    server.enqueueReply(kStatus, FakeReply::envelope("00", QString(), Json{{"detail", {{"payId", "PAY2"}, {"payStatus", "0"}}}}));
    server.enqueueReply(kStatus, FakeReply::envelope("00", QString(), Json{{"detail", {{"payId", "PAY2"}, {"payStatus", "2"}}}}));
    QCoro::waitFor(logic->firstPay(CashierType::cash, 100, method("M1", "1", "现金"), QStringLiteral("R2")));
    // Counted after firstPay has returned, so the list request awaited below is the one the paid
    // status triggers.
    const qsizetype lists = server.requestsTo(kList).size();
    for (int i = 0; i < 3; ++i)
        tick();
    ASSERT_TRUE(until([&] { return server.requestsTo(kList).size() > lists; }));
    EXPECT_TRUE(toastTexts().contains(Messages::text("paySuccess")));
    EXPECT_FALSE(logic->isPolling());
    EXPECT_EQ(logic->queryCount, OrderPayLogic::kNextPollCount);

    const qsizetype queries = server.requestsTo(kStatus).size();
    QCoro::waitFor(logic->firstPay(CashierType::cash, 100, method("M1", "1", "现金"), QStringLiteral("R3")));
    for (int i = 0; i < 31; ++i)
        tick();
    // The thirty-first second closed the payment, the second closing in this case after the first
    // time-out; the paid one needed none.
    EXPECT_EQ(server.requestsTo(kStatus).size() - queries, 30);
    EXPECT_EQ(server.requestsTo(kClosePay).size(), 2);
}

TEST_F(OrderPayLogicTest, ALostReplyOpensTheWaitDialogUnderThePayFailedDialog)
{
    load();
    server.setReply(kPay, FakeReply::drop());
    EXPECT_FALSE(QCoro::waitFor(logic->firstPay(CashierType::cash, 100, method("M1", "1", "现金"), QStringLiteral("RL"))));
    const QVariantMap wait = argumentsOfOpenDialog(QStringLiteral("QueryStatusDialog"));
    ASSERT_FALSE(wait.isEmpty());
    EXPECT_EQ(wait.value(QStringLiteral("busiOrderId")).toString(), QStringLiteral("BO7"));
    // With no pay id from the server, the request id is the only handle the wait dialog has on
    // this payment.
    EXPECT_EQ(wait.value(QStringLiteral("requestPayId")).toString(), QStringLiteral("RL"));
    EXPECT_FALSE(wait.value(QStringLiteral("payId")).isValid()) << "the lost payment has no pay id";
    const QList<NavEntry> stack = AppNavigator::instance().stack();
    // The size is asserted first because the entry below the top is read by index.
    ASSERT_GE(stack.size(), 2);
    EXPECT_EQ(stack.last().source.fileName(), QStringLiteral("PayFailedDialog.qml"));
    EXPECT_EQ(stack.at(stack.size() - 2).source.fileName(), QStringLiteral("QueryStatusDialog.qml"));
}

} // namespace order_pay_logic_test

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(OrderPayLogicTest);
