// The cash deposit's waiting dialog on the fake clock, opened by its kind on the dialog stage:
// when it queries the pending payment, when it gives up, what its buttons and its close mark do,
// that a slow answer never overlaps the next query, and that its flow closes exactly this dialog
// by its handle. Drawn waiting and timed out at 1920 x 1080.
#include "dialog_stage_fixture.h"

#include "module/earnest_money/earnest_money_consumption_utils.h"
#include "net/repository/deposit_api.h"
#include "pub/entity/codes/pay_status.h"

#include <QCoro/QCoroSignal>

namespace cash_wait_pay_dialog_test {

using wait_pay::DialogState;
using wait_pay::DialogStatus;

PayRowsInfo pendingRow()
{
    PayRowsInfo row;
    row.amount = 20000;
    row.busiOrderId = QStringLiteral("DJ1");
    row.payType = QStringLiteral("1");
    row.paymentName = QStringLiteral("现金");
    row.requestPayId = QStringLiteral("R7");
    return row;
}

class CashWaitPayDialogTest : public FeatureStageTest {
protected:
    CashWaitPayDialogTest() : FeatureStageTest("earnest_money") {}
    // Opens the dialog as the receive-deposit flow does: waiting, the pending row, no start time.
    // The query answers after `answerMs` of program time (0: at once).
    void open(qint64 answerMs = 0, DialogState start = DialogState(DialogStatus::waiting, QDateTime(), pendingRow()))
    {
        answerAfterMs = answerMs;
        handle = EarnestMoneyUtils::showEarnestMoneyReceiveCashWaitPyDialog(
            [this](std::optional<PayRowsInfo> row) { cancels << row.value_or(PayRowsInfo()).requestPayId.value_or(QString()); },
            std::move(start), [this](std::optional<PayRowsInfo> row) { return query(std::move(row)); });
        ASSERT_TRUE(handle.isValid());
        ASSERT_TRUE(shown("cashWaitPayDialog"));
    }
    QCoro::Task<> query(std::optional<PayRowsInfo> row)
    {
        EXPECT_EQ(row.value_or(PayRowsInfo()).requestPayId, QStringLiteral("R7"));
        queriesAtMs << clock.monotonicMs();
        ++running;
        maxRunning = std::max(maxRunning, running);
        if (answerAfterMs > 0) {
            AppTimer server;
            server.setSingleShot(true);
            server.start(int(answerAfterMs));
            co_await qCoro(&server, &AppTimer::timeout);
        }
        --running;
    }
    // Moves the program's time on to `ms` after the start, half a second at a time.
    void until(qint64 ms)
    {
        while (clock.monotonicMs() < ms)
            clock.advance(std::min<qint64>(500, ms - clock.monotonicMs()));
        harness->processEvents();
    }
    CashWaitPayDialogState *state() const
    {
        QQuickItem *view = harness->find(QStringLiteral("cashWaitPayDialog"));
        return view ? qobject_cast<CashWaitPayDialogState *>(view->property("dialogState").value<QObject *>()) : nullptr;
    }
    QString content() const { return state() ? state()->content() : QStringLiteral("<closed>"); }
    QList<qint64> queriesAfter(qint64 fromMs) const
    {
        QList<qint64> out;
        for (qint64 at : queriesAtMs)
            out << at - fromMs;
        return out;
    }

    DialogHandle handle;
    qint64 answerAfterMs = 0;
    QList<qint64> queriesAtMs;
    int running = 0;
    int maxRunning = 0;
    QStringList cancels;
};

// The seconds a waiting period starts its counter at.
TEST(CashWaitPayDialogState, totalSeconds)
{
    FakeClock clock;
    AppClock::setSource(&clock);
    const QDateTime now = AppClock::now();
    struct Case {
        const char *name;
        DialogStatus status;
        QDateTime start;
        int seconds;
    };
    const Case cases[] = {
        {"loading", DialogStatus::loading, now.addSecs(-30), 1},
        {"timed out", DialogStatus::timeout, now.addSecs(-30), 1},
        {"waiting without a start", DialogStatus::waiting, QDateTime(), 1},
        {"0.4 s", DialogStatus::waiting, now.addMSecs(-400), 1},
        {"3.9 s", DialogStatus::waiting, now.addMSecs(-3900), 3},
        {"30 s", DialogStatus::waiting, now.addSecs(-30), 30},
        {"a start still to come", DialogStatus::waiting, now.addSecs(5), 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DialogState(c.status, c.start, std::nullopt).getTotalSeconds(), c.seconds);
    }
    AppClock::setSource(nullptr);
}

// From waiting: a query at once, then after 2, 4, 6, 8, 10, 15 … 45 seconds; the time-out content
// after 46. Cancelling on the way leaves it polling.
TEST_F(CashWaitPayDialogTest, pollsOnTheScheduleAndTimesOut)
{
    load();
    open();
    EXPECT_EQ(content(), "waiting");
    EXPECT_EQ(textOf("cashWaitPayCounter"), "1s");
    EXPECT_EQ(queriesAtMs.size(), 1) << "a query at once";
    until(10500);
    EXPECT_EQ(queriesAtMs.size(), 6);
    tap("cashWaitPayWaitingCancel");
    EXPECT_EQ(cancels, QStringList{"R7"});
    EXPECT_EQ(content(), "waiting") << "cancelling leaves the dialog as it is";
    until(25500);
    EXPECT_EQ(queriesAtMs.size(), 9);
    until(45900);
    EXPECT_EQ(content(), "waiting");
    until(46500);
    EXPECT_EQ(content(), "timeout");
    EXPECT_EQ(queriesAfter(0),
              (QList<qint64>{0, 2000, 4000, 6000, 8000, 10000, 15000, 20000, 25000, 30000, 35000, 40000, 45000}));
    until(60000);
    EXPECT_EQ(queriesAtMs.size(), 13) << "no query after the time-out";
    tap("cashWaitPayTimeoutCancel");
    EXPECT_EQ(cancels.size(), 2);
    EXPECT_EQ(content(), "timeout");
    EXPECT_TRUE(handle.isOpen());
}

// "checkPaymentResult" in the time-out content starts a fresh period: a query at once, the
// counter from 1s, the next query 2 s later; in the waiting content it restarts the period too.
TEST_F(CashWaitPayDialogTest, checkingTheResultStartsAFreshPeriod)
{
    load();
    open();
    until(47000);
    ASSERT_EQ(content(), "timeout");
    queriesAtMs.clear();
    tap("cashWaitPayTimeoutCheck");
    EXPECT_EQ(content(), "waiting");
    EXPECT_EQ(textOf("cashWaitPayCounter"), "1s");
    EXPECT_EQ(queriesAfter(47000), QList<qint64>{0});
    until(48000);
    EXPECT_EQ(queriesAtMs.size(), 1);
    until(49000);
    EXPECT_EQ(queriesAfter(47000), (QList<qint64>{0, 2000}));

    until(52500);
    queriesAtMs.clear();
    tap("cashWaitPayWaitingCheck");
    EXPECT_EQ(textOf("cashWaitPayCounter"), "1s");
    until(52500 + 46500);
    EXPECT_EQ(content(), "timeout") << "46 s after the check";
    EXPECT_EQ(queriesAfter(52500).size(), 13);
}

// A server that answers after 3 s: no two queries are ever unanswered at once, a query that
// fell due meanwhile goes out at the next tick, and the period still ends after 46 s.
TEST_F(CashWaitPayDialogTest, aSlowServerNeverSeesTwoQueriesAtOnce)
{
    load();
    open(3000);
    until(46500);
    EXPECT_EQ(maxRunning, 1);
    EXPECT_EQ(content(), "timeout");
    // 0 answered at 3: the query due at 2 goes out at the tick of 3 or 4; and so on.
    ASSERT_GE(queriesAtMs.size(), 8);
    for (int i = 1; i < queriesAtMs.size(); ++i)
        EXPECT_GE(queriesAtMs.at(i) - queriesAtMs.at(i - 1), 3000) << i;
}

// How the dialog ends: its flow closes it by its handle once a query tells the payment paid or
// failed (the dialog opened above it stays), or the cashier closes the time-out by its close
// mark (no result: the payment stays unresolved). Nothing is queried after it closed.
TEST_F(CashWaitPayDialogTest, itEndsByItsHandleOrByTheTimeOutsCloseMark)
{
    load();
    for (const char *outcome : {"paid", "failed"}) {
        SCOPED_TRACE(outcome);
        queriesAtMs.clear();
        open();
        auto above = std::make_shared<EntryOutcome>();
        runEntry(EarnestMoneyConsumptionUtils::showEarnestMoneyOrderRefundAlert(QStringLiteral("OK"), QStringLiteral("above")), above);
        ASSERT_TRUE(shown("earnestMoneyOrderRefundAlert"));
        auto result = std::make_shared<std::optional<QVariant>>();
        [](DialogHandle h, std::shared_ptr<std::optional<QVariant>> out) -> QCoro::Task<> {
            *out = co_await h.result();
        }(handle, result);
        until(clock.monotonicMs() + 2000);
        ASSERT_TRUE(handle.close(QString::fromLatin1(outcome)));
        ASSERT_TRUE(gone("cashWaitPayDialog"));
        ASSERT_TRUE(harness->waitFor([&] { return result->has_value(); }));
        EXPECT_EQ(result->value_or(QVariant()).toString(), QString::fromLatin1(outcome));
        EXPECT_NE(harness->find(QStringLiteral("earnestMoneyOrderRefundAlert")), nullptr) << "only the waiting dialog closes";
        const qsizetype sent = queriesAtMs.size();
        until(clock.monotonicMs() + 20000);
        EXPECT_EQ(queriesAtMs.size(), sent);
        tap("earnestMoneyOrderRefundAlertCancel");
        ASSERT_TRUE(closed(above));
    }

    open();
    EXPECT_EQ(harness->find(QStringLiteral("cashWaitPayTimeoutClose"))->isVisible(), false);
    until(clock.monotonicMs() + 46500);
    ASSERT_EQ(content(), "timeout");
    auto result = std::make_shared<std::optional<QVariant>>(QVariant(1));
    [](DialogHandle h, std::shared_ptr<std::optional<QVariant>> out) -> QCoro::Task<> {
        *out = co_await h.result();
    }(handle, result);
    tap("cashWaitPayTimeoutClose");
    ASSERT_TRUE(gone("cashWaitPayDialog"));
    EXPECT_FALSE(result->has_value()) << "closed without a result";
    EXPECT_FALSE(handle.close()) << "one outcome only";
}

// On the merchant server, with a stand-in of the receive-deposit flow: each query asks for the
// payment's state; a pending answer leaves the dialog polling, a final one (paid, failed) makes
// the flow close exactly this dialog by its handle, and nothing is asked after that.
TEST_F(CashWaitPayDialogTest, theFlowClosesItOnTheServersFinalAnswer)
{
    const QString statusPath = QStringLiteral("shop/tessaryBusi/v1/queryDepositOrderPayStatus");
    load();
    for (const QLatin1StringView final : {PayStatus::paid, PayStatus::failed}) {
        SCOPED_TRACE(final.data());
        server.clearRequests();
        server.enqueueReply(statusPath, FakeReply::envelope("00", "ok", {{"payStatus", "0"}}));
        server.setReply(statusPath, FakeReply::envelope("00", "ok", {{"payStatus", final.data()}}));
        auto answered = std::make_shared<int>(0);
        auto flowHandle = std::make_shared<DialogHandle>();
        CashWaitPayDialogState::QueryHandler flowQuery = [answered, flowHandle](std::optional<PayRowsInfo> row) -> QCoro::Task<> {
            const PayRowsInfo pending = row.value_or(PayRowsInfo());
            NetResult<ServerArea::Json> reply = co_await DepositApi::instance().queryDepositOrderPayStatus(
                pending.busiOrderId, pending.orderPayId, pending.requestPayId);
            ++*answered;
            const QString status = reply && reply->has_value()
                ? QString::fromStdString((*reply)->value("payStatus", std::string()))
                : QString();
            if (!status.isEmpty() && !PayStatus::isWaiting(status))
                flowHandle->close(status);
        };
        *flowHandle = EarnestMoneyUtils::showEarnestMoneyReceiveCashWaitPyDialog(
            {}, DialogState(DialogStatus::waiting, QDateTime(), pendingRow()), std::move(flowQuery));
        ASSERT_TRUE(shown("cashWaitPayDialog"));
        auto result = std::make_shared<std::optional<QVariant>>();
        [](DialogHandle h, std::shared_ptr<std::optional<QVariant>> out) -> QCoro::Task<> {
            *out = co_await h.result();
        }(*flowHandle, result);
        ASSERT_TRUE(harness->waitFor([&] { return *answered == 1; }));
        EXPECT_EQ(content(), "waiting") << "a pending answer keeps it polling";
        until(clock.monotonicMs() + 2000);
        ASSERT_TRUE(harness->waitFor([&] { return *answered == 2; }));
        ASSERT_TRUE(gone("cashWaitPayDialog"));
        ASSERT_TRUE(harness->waitFor([&] { return result->has_value(); }));
        EXPECT_EQ(result->value_or(QVariant()).toString(), QString(final));
        until(clock.monotonicMs() + 20000);
        harness->processEvents();
        EXPECT_EQ(server.requestsTo(statusPath).size(), 2);
        EXPECT_EQ(Json::parse(server.requestsTo(statusPath).first().bodyText().toStdString()).value("requestPayId", ""), "R7");
    }
}

// Started in loading it shows the spinner and nothing leaves it; the pictures of the waiting and
// time-out contents.
TEST_F(CashWaitPayDialogTest, loadingAndPictures)
{
    load();
    open(0, DialogState::initial());
    EXPECT_EQ(content(), "loading");
    until(60000);
    EXPECT_EQ(content(), "loading");
    EXPECT_TRUE(queriesAtMs.isEmpty());
    handle.close();
    ASSERT_TRUE(gone("cashWaitPayDialog"));

    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        load(language, country);
        open();
        until(clock.monotonicMs() + 12000);
        ASSERT_EQ(textOf("cashWaitPayCounter"), "13s");
        snapshotIn("module/earnest_money", "cash_wait_waiting", language, country);
        until(clock.monotonicMs() + 40000);
        ASSERT_EQ(content(), "timeout");
        snapshotIn("module/earnest_money", "cash_wait_timeout", language, country);
        tap("cashWaitPayTimeoutClose");
        ASSERT_TRUE(gone("cashWaitPayDialog"));
    }
}

} // namespace cash_wait_pay_dialog_test
