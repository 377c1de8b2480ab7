// A payment of the pay-first counter whose reply never comes, for every pay kind that sends one,
// through the program's wiring and the real dialogs against the fake merchant server and the
// fake clock: the payment reaches the server once, the counter asks about it by its request id on
// its wait dialog's schedule and ends paid once with no failure dialog left, or keeps it as
// unresolved when no answer comes for the whole wait; a new payment of the order then asks the
// cashier first.

#include "advance_bill_fixture.h"
#include "pay_first_lost_reply_cases.h"

#include "idle_clock.h"
#include "net/api_client_manager.h"
#include "pub/service/pending_payment_book.h"

namespace {

using namespace pay_first_lost;

class AdvanceLostReplyTest : public AdvanceBillTest, public testing::WithParamInterface<Case> {
protected:
    int lostQuestions = 0;
    std::string requestPayId;

    void serveLostPayment()
    {
        server.setResponder([this](const CapturedRequest &r) -> std::optional<FakeReply> {
            if (r.path.endsWith(firstPayPath)) {
                requestPayId = nlohmann::ordered_json::parse(r.body.toStdString()).value("requestPayId", std::string());
                return FakeReply::drop();
            }
            if (r.path.endsWith(queryPayStatusPath)) {
                if (lostQuestions > 0) {
                    --lostQuestions;
                    return FakeReply::drop();
                }
                return paid("2", 1000, "P9");
            }
            return std::nullopt;
        });
    }
    void TearDown() override
    {
        server.setResponder({});
        AdvanceBillTest::TearDown();
    }
    QStringList dialogViews()
    {
        stage.processEvents();
        QStringList views;
        for (const NavEntry &e : nav().stack())
            if (e.dialog)
                views << e.source.fileName().section(u'.', 0, 0);
        return views;
    }
    QString scanDialogContent()
    {
        for (const NavEntry &e : nav().stack())
            if (e.dialog && e.source.fileName().startsWith(QStringLiteral("WaitPayDialog2")))
                if (QObject *state = e.arguments.value(QStringLiteral("dialogState")).value<QObject *>())
                    return state->property("content").toString();
        return QString();
    }
    // Sends a payment of 1000 of the kind as its flow sends it once its dialogs are answered.
    void pay(Kind kind)
    {
        AdvanceBillLogic::FirstPayArgs args;
        const QString request = QStringLiteral("C1-1700000000000-") + QString::number(int(kind));
        switch (kind) {
        case Kind::scan:
            bill().scanCodePay(QStringLiteral("286912345678901234"), 1000, method("2", "S1", "扫码", false));
            return;
        case Kind::cash:
            args.payType = PayType::cash;
            bill().firstPay(CashierType::cash, 1000, method("1", "C1", "现金", false), request, args);
            return;
        case Kind::memberBalance:
            args.payType = PayType::member;
            bill().firstPay(CashierType::member, 1000, method("3", "M1", "会员", false), request, args);
            return;
        case Kind::points:
            args.payType = PayType::jifen;
            args.scoreToAmt = 1000;
            args.useScore = 100;
            bill().firstPay(CashierType::member, 0, method("3", "M1", "会员", false), request, args);
            return;
        case Kind::onAccount:
            args.payType = PayType::onAccount;
            args.creditUserId = QStringLiteral("cu-1");
            args.token = QStringLiteral("tok-credit");
            bill().firstPay(CashierType::onAccount, 1000, method("8", "K1", "挂账", false), request, args);
            return;
        case Kind::voucher:
            args.payType = PayType::voucher;
            args.couponNum = 1;
            args.itemIdList = QStringList{QStringLiteral("i-1")};
            bill().firstPay(CashierType::voucher, 1000, method("5", "V1", "美团", false), request, args);
            return;
        }
    }
    // A submitted order B1 of 3100 with one paid cash row of 1000.
    void openOrder()
    {
        bill().orderRealAmt = 3100;
        bill().busiOrderIdValue = QStringLiteral("B1");
        PayRowsInfo row;
        row.amount = 1000;
        row.payId = QStringLiteral("P0");
        row.busiOrderId = QStringLiteral("B1");
        row.payType = QStringLiteral("1");
        row.status = QStringLiteral("2");
        QCoro::waitFor(bill().addPayList(row, false));
    }
};

} // namespace

TEST_P(AdvanceLostReplyTest, IsAskedAboutByItsRequestIdUntilItsOutcomeIsKnown)
{
    const Case c = GetParam();
    const bool scan = c.kind == Kind::scan;
    lostQuestions = questionsLost(c.times);
    openOrder();
    serveLostPayment();
    if (c.freshConnection)
        ApiClientManager::_resetForTests();
    pay(c.kind);
    ASSERT_TRUE(until([&] { return server.requestsTo(firstPayPath).size() == 1 && !requestPayId.empty(); }));
    // The wait that follows shows that the payment is being checked.
    ASSERT_TRUE(until([&] {
        return scan ? scanDialogContent() == QStringLiteral("waiting")
                    : dialogViews().contains(QStringLiteral("AdvanceWaitPaymentDialog"));
    })) << dialogViews().join(u' ').toStdString() << " " << scanDialogContent().toStdString();

    if (c.times == Times::wholeSchedule) {
        ASSERT_TRUE(IdleClock::run(clock, 120000, [&] {
            return scan ? scanDialogContent() == QStringLiteral("timeout")
                        : dialogViews().contains(QStringLiteral("PayQueryTimeoutDialog"));
        }, 250)) << dialogViews().join(u' ').toStdString();
        IdleClock::settle();
        // The wait runs on the fake clock alone (every answer is lost): the questions it sent are
        // counted once they have all reached the server.
        EXPECT_TRUE(until([&] { return int(server.requestsTo(queryPayStatusPath).size()) >= wholeScheduleQuestions(scan); }));
        EXPECT_EQ(int(server.requestsTo(queryPayStatusPath).size()), wholeScheduleQuestions(scan));
        for (const CapturedRequest &q : server.requestsTo(queryPayStatusPath))
            EXPECT_EQ(nlohmann::ordered_json::parse(q.body.toStdString())["requestPayId"], requestPayId);
        bool kept = false;
        for (const PendingPayment &p : PendingPaymentBook::all())
            kept = kept || p.requestPayId.toStdString() == requestPayId;
        EXPECT_TRUE(kept) << "the payment of unknown outcome is no longer kept";
        EXPECT_EQ(bill().payCount(), 1);
        EXPECT_EQ(server.requestsTo(firstPayPath).size(), 1);

        // A new payment of the order asks first; declined, nothing is sent.
        while (!topView().isEmpty())
            nav().pop();
        pay(Kind::cash);
        ASSERT_TRUE(untilTopView(QStringLiteral("CancelDialog")));
        ASSERT_TRUE(tap(QStringLiteral("cancelDialogCancel")));
        ASSERT_TRUE(untilNoDialog());
        pump();
        EXPECT_EQ(server.requestsTo(firstPayPath).size(), 1) << "a declined payment was sent";
        return;
    }

    ASSERT_TRUE(IdleClock::runPaced(clock, [&] {
        const QStringList open = dialogViews();
        return bill().payCount() == 2 && !open.contains(QStringLiteral("AdvanceWaitPaymentDialog"))
               && !open.contains(QStringLiteral("WaitPayDialog2")) && !open.contains(QStringLiteral("PayFailedDialog"));
    }, 120000)) << dialogViews().join(u' ').toStdString() << " rows " << bill().payCount();
    IdleClock::settle();
    const int asked = int(server.requestsTo(queryPayStatusPath).size());
    // The wait does not wait for an answer before its next question: on a loaded machine a
    // slow answer may meet one more question, never fewer.
    EXPECT_GE(asked, c.times == Times::once ? 1 : 2);
    for (const CapturedRequest &q : server.requestsTo(queryPayStatusPath))
        EXPECT_EQ(nlohmann::ordered_json::parse(q.body.toStdString())["requestPayId"], requestPayId);
    IdleClock::runPaced(clock, [] { return false; }, 3000);
    EXPECT_EQ(int(server.requestsTo(queryPayStatusPath).size()), asked);
    EXPECT_EQ(server.requestsTo(firstPayPath).size(), 1);
    EXPECT_EQ(bill().payCount(), 2);
    EXPECT_TRUE(dialogViews().isEmpty()) << dialogViews().join(u' ').toStdString();
    EXPECT_TRUE(PendingPaymentBook::all().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryKindOnTheCounter, AdvanceLostReplyTest, testing::ValuesIn(allCases()), caseName);
