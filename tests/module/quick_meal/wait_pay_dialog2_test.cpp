// The scan-pay wait dialog on the fake clock: when it queries the pending payment, when it gives
// up, what its buttons do, the 75-second guard of the loading phase with its pay-log line, and
// blind scanning paused while it is open. The dialog itself is drawn in every content at
// 1920 x 1080.

#include "quick_meal_fixture.h"

#include "intl/messages_controller.h"
#include "module/quick_meal/checkout/quick_meal_checkout_pay_utils.h"
#include "module/quick_meal/dialog/wait_pay_dialog2_opener.h"
#include "module/quick_meal/dialog/wait_pay_dialog2_state.h"
#include "module/scanner/global_scan_manager.h"
#include "pub/log/log_helper.h"
#include "pub/res/screen_scale.h"
#include "qml/qml_harness.h"
#include "screenshot.h"
#include "pub/widget/navigation/app_navigator.h"

#include <QFile>

namespace {

// The request id R1 is what the cancel callback writes down, so a test can tell that this row came
// back and not an empty one.
PayRowsInfo pendingRow()
{
    return PayRowsInfo{.amount = 3600, .busiOrderId = QStringLiteral("B1"), .payType = QStringLiteral("3"),
                       .paymentName = QStringLiteral("WeChat"), .requestPayId = QStringLiteral("R1")};
}

// Opens the dialog's state object without drawing it, feeds it events and fake seconds, and writes
// down each query and cancel it asks for. Opening starts the count of seconds, an event with a row
// moves it out of loading, and from then on the counter decides when to query or give up. Tests
// that draw the dialog drop this object first and open the real one over the navigator.
class WaitPayDialog2Test : public QuickMealTest {
protected:
    void SetUp() override
    {
        QuickMealTest::SetUp();
        // The first callback is the cancel and the second the query. A missing row is written as
        // an empty string, so it still shows up in the list.
        dialog = std::make_unique<WaitPayDialog2State>(
            [this](std::optional<PayRowsInfo> row) { cancels << row.value_or(PayRowsInfo()).requestPayId.value_or(QString()); },
            [this](std::optional<PayRowsInfo> row) {
                EXPECT_TRUE(row.has_value());
                // The counter is stored instead of the row, which lets the tests check the moment
                // of each query.
                queries << dialog->counter();
            });
        dialog->open();
    }
    void TearDown() override
    {
        // Destroyed before the base fixture goes down, since its callbacks use this object and
        // closing it lifts the scan pause.
        dialog.reset();
        QuickMealTest::TearDown();
    }
    static void fire(WaitScanPayDialogEvent::Status status, bool withRow = true)
    {
        WaitScanPayDialogEvent event;
        event.status = status;
        if (withRow)
            event.row = std::make_shared<const PayRowsInfo>(pendingRow());
        EventBusUtil::fire(event);
        // Lets the event's handlers run, so the caller can check the dialog right after firing.
        settle();
    }
    // The navigator's dialogs drawn at 1920 x 1080 in the current language.
    static bool loadDialogStage(QmlHarness &stage)
    {
        // The engine is registered before the scene loads, so its texts are there in the current
        // language from the first binding.
        MessagesController::instance().addEngine(&stage.engine());
        stage.setWindowSize({1920, 1080});
        ScreenScale::instance().setWindowWidth(1920);
        return stage.load(QUrl::fromLocalFile(QStringLiteral(CASHIER_TEST_DATA_DIR "/qml/DialogStage.qml")));
    }
    void seconds(int n)
    {
        // One second per step instead of one long jump, so that each tick of the dialog is handled
        // at its own time.
        for (int i = 0; i < n; ++i)
            clock.advance(1000);
    }
    // The counter values before each step that queried, from the counter shown after the step.
    QList<int> stepsQueried() const
    {
        QList<int> out;
        for (int shown : queries)
            out << shown - 1;
        return out;
    }
    static QString payLog()
    {
        // Log lines are buffered, so they are flushed before reading. A file that cannot be opened
        // reads as empty text.
        QCoro::waitFor(LogHelper::instance().flushAll());
        QFile file(TempHome::supportDir() + QStringLiteral("/2026-12-15TradePay.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    std::unique_ptr<WaitPayDialog2State> dialog;
    QList<int> queries;
    QStringList cancels;
};

TEST_F(WaitPayDialog2Test, waitingEventQueriesAtOnceThenOnTheScheduleAndTimesOutAfterTheStepFrom46)
{
    EXPECT_EQ(dialog->content(), "loading");
    // Opening alone pauses blind scanning, before any payment event arrives.
    EXPECT_EQ(GlobalScanManager::instance().pauseCount(BlindScanPauseReason::scanPayDialog), 1);
    // The loading seconds count too: the waiting phase starts at 7, not at 0 or 1.
    seconds(7);
    fire(WaitScanPayDialogEvent::Status::waiting);
    ASSERT_EQ(dialog->content(), "waiting");
    ASSERT_EQ(queries, QList<int>{7}) << "one query at once; the counter starts at the seconds since opening";
    EXPECT_EQ(dialog->counterText(), "7s");
    queries.clear();

    // c = 7 … 45 is 39 steps; the 40th step (from 46) gives up.
    seconds(39);
    EXPECT_EQ(dialog->content(), "waiting");
    // Even counts up to 10, then multiples of 5. Starting at 7 skips 2, 4 and 6.
    EXPECT_EQ(stepsQueried(), (QList<int>{8, 10, 15, 20, 25, 30, 35, 40, 45}));
    seconds(1);
    EXPECT_EQ(dialog->content(), "timeout") << "the row is kept: both buttons show";
    seconds(10);
    EXPECT_EQ(stepsQueried().size(), 9) << "no query after the time-out";
}

TEST_F(WaitPayDialog2Test, stepRuleFromOne)
{
    QList<int> queried;
    int timeoutAt = 0;
    // Ends at the first time-out; the bound of 50 only stops the loop if none comes, and timeoutAt
    // then stays 0.
    for (int c = 1; c <= 50 && !timeoutAt; ++c) {
        switch (WaitPayDialog2State::stepFor(c)) {
        case WaitPayDialog2State::Step::query:
            queried << c;
            break;
        case WaitPayDialog2State::Step::timeout:
            timeoutAt = c;
            break;
        case WaitPayDialog2State::Step::nothing:
            break;
        }
    }
    EXPECT_EQ(queried, (QList<int>{2, 4, 6, 8, 10, 15, 20, 25, 30, 35, 40, 45}));
    EXPECT_EQ(timeoutAt, 46);
}

TEST_F(WaitPayDialog2Test, timeoutEventWithARowShowsBothButtonsWithoutAQuery)
{
    fire(WaitScanPayDialogEvent::Status::timeout);
    EXPECT_EQ(dialog->content(), "timeout");
    // Long enough to pass several query points of the schedule, so silence shows that the counter
    // is not running it.
    seconds(20);
    EXPECT_TRUE(queries.isEmpty());
    dialog->cancelTapped();
    EXPECT_EQ(cancels, QStringList{"R1"});
    EXPECT_EQ(dialog->content(), "timeout") << "cancelling is the owner's: the dialog stays as it is";
    dialog->checkPaymentResultTapped();
    EXPECT_EQ(dialog->content(), "waiting");
    // The tap queries at once and puts the counter at 1, whatever it was before.
    EXPECT_EQ(queries, QList<int>{1});
}

TEST_F(WaitPayDialog2Test, checkPaymentResultAt22RestartsTheCounterAtOneWithOneQuery)
{
    seconds(1);
    fire(WaitScanPayDialogEvent::Status::waiting);
    // 1 second of loading plus 21 of waiting gives the 22 checked next.
    seconds(21);
    ASSERT_EQ(dialog->counterText(), "22s");
    queries.clear();
    dialog->checkPaymentResultTapped();
    EXPECT_EQ(queries, QList<int>{1});
    EXPECT_EQ(dialog->counterText(), "1s");
    queries.clear();
    seconds(5);
    // The five steps start from counts 1 to 5, and of these only 2 and 4 query; the old count of
    // 22 no longer matters.
    EXPECT_EQ(stepsQueried(), (QList<int>{2, 4}));
}

TEST_F(WaitPayDialog2Test, loadingGuardActsOnlyOnAStillLoadingDialog)
{
    // A waiting event at 70 s: the guard at 75 s leaves it alone (the counter is past 45 and
    // gives up by itself, keeping the row).
    seconds(70);
    fire(WaitScanPayDialogEvent::Status::waiting);
    // The first step, from 70, is already past the limit of 46 and gives up at 71 s. The other
    // seconds run past the guard's 75 s mark, where a still loading dialog would have written the
    // log line.
    seconds(6);
    EXPECT_EQ(dialog->content(), "timeout");
    EXPECT_FALSE(payLog().contains(QStringLiteral("WaitPayDialog2: loading 态超时(75s)")));
}

TEST_F(WaitPayDialog2Test, noEventIn75SecondsGivesTheOrphanTimeoutAndItsLogLine)
{
    bool closed = false;
    dialog->closeDialog = [&] { closed = true; };
    // One second short of the limit, to pin the guard to 75 s exactly.
    seconds(74);
    EXPECT_EQ(dialog->content(), "loading");
    seconds(1);
    EXPECT_EQ(dialog->content(), "orphanTimeout");
    EXPECT_TRUE(payLog().contains(QStringLiteral("WaitPayDialog2: loading 态超时(75s)，转为可关闭超时态，payRowsInfo=null")));
    // No event ever brought a row, so there is no payment to query or cancel and both taps do
    // nothing. Closing is the one way out.
    dialog->checkPaymentResultTapped();
    dialog->cancelTapped();
    EXPECT_TRUE(queries.isEmpty());
    EXPECT_TRUE(cancels.isEmpty());
    dialog->iKnowTapped();
    EXPECT_TRUE(closed);
}

TEST_F(WaitPayDialog2Test, closingResumesBlindScanningAndLaterEventsReachNobody)
{
    dialog->close();
    EXPECT_EQ(GlobalScanManager::instance().pauseCount(BlindScanPauseReason::scanPayDialog), 0);
    fire(WaitScanPayDialogEvent::Status::waiting);
    // Passes the 75 s guard as well: the content staying at loading shows that closing stopped the
    // timer along with the events.
    seconds(80);
    EXPECT_TRUE(queries.isEmpty());
    EXPECT_EQ(dialog->content(), "loading");
}

// Drawn as the payment opens it: over the navigator, in a card a tap outside does not close.
TEST_F(WaitPayDialog2Test, screenshotsOfTheFourContents)
{
    // The fixture's own dialog would hear the same events and hold a scan pause of its own, and
    // the count of 1 checked below must come from the drawn dialog.
    dialog.reset();
    AppNavigator::instance().start(QStringLiteral("/login"));
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(language);
        MessagesController::instance().applyLocale(language, country);
        QmlHarness stage;
        ASSERT_TRUE(loadDialogStage(stage)) << stage.lastErrors().join('\n').toStdString();
        const QString suffix = QStringLiteral("%1_%2.png").arg(language, country);
        auto shot = [&](const char *name) {
            // The condition is never true, so this simply runs the scene for 150 ms and lets it
            // finish drawing before the grab.
            stage.waitFor([] { return false; }, 150);
            EXPECT_TRUE(Screenshot::compare(stage.grab(), QStringLiteral("module/quick_meal/wait_pay_dialog2_") + name + "_" + suffix, 0.01));
        };
        // The flag is passed as a pointer and not captured: a coroutine keeps its parameters in
        // its own frame, while captures live in the lambda object and can go away before the
        // coroutine resumes.
        auto open = [](bool *closed) -> QCoro::Task<> {
            co_await WaitPayDialog2Opener::show([](std::optional<PayRowsInfo>) {}, [](std::optional<PayRowsInfo>) {});
            *closed = true;
        };

        bool firstClosed = false;
        QCoro::Task<> first = open(&firstClosed);
        ASSERT_TRUE(stage.waitFor([&] { return stage.find("waitPayLoading") != nullptr; }));
        shot("loading");
        // The fake clock reaches the guard at once; the wait after it gives the scene time to
        // follow the state.
        seconds(75);
        ASSERT_TRUE(stage.waitFor([&] { return stage.find("waitPayOrphanTimeout") && stage.find("waitPayOrphanTimeout")->isVisible(); }));
        shot("orphan_timeout");
        ASSERT_TRUE(stage.click("waitPayIKnowButton"));
        ASSERT_TRUE(stage.waitFor([&] { return firstClosed; }));

        bool secondClosed = false;
        QCoro::Task<> second = open(&secondClosed);
        ASSERT_TRUE(stage.waitFor([&] { return stage.find("waitPayLoading") != nullptr; }));
        fire(WaitScanPayDialogEvent::Status::waiting);
        ASSERT_TRUE(stage.waitFor([&] { return stage.find("waitPayWaiting")->isVisible(); }));
        // Fake seconds keep the counter in the picture the same on each run.
        seconds(3);
        shot("waiting");
        fire(WaitScanPayDialogEvent::Status::timeout);
        ASSERT_TRUE(stage.waitFor([&] { return stage.find("waitPayTimeout")->isVisible(); }));
        shot("timeout");
        EXPECT_EQ(GlobalScanManager::instance().pauseCount(BlindScanPauseReason::scanPayDialog), 1);
        for (const NavEntry &e : AppNavigator::instance().stack())
            if (e.dialog)
                AppNavigator::instance().remove(e.id);
        // Here no button was tapped: taking the entry off the navigator must also complete the
        // opener's task and lift the scan pause.
        ASSERT_TRUE(stage.waitFor([&] { return secondClosed; }));
        EXPECT_EQ(GlobalScanManager::instance().pauseCount(BlindScanPauseReason::scanPayDialog), 0);
        EXPECT_TRUE(stage.takeWarnings().isEmpty()) << stage.takeWarnings().join('\n').toStdString();
    }
}

// The checkout's wait dialog, opened through the wiring set at start: closing the orphan time-out
// reads the order's payments again, so a payment that reached the server counts before another
// one is taken.
TEST_F(WaitPayDialog2Test, closingTheOrphanTimeoutReloadsTheOrdersPayments)
{
    dialog.reset();
    AppNavigator::instance().start(QStringLiteral("/login"));
    QmlHarness stage;
    ASSERT_TRUE(loadDialogStage(stage)) << stage.lastErrors().join('\n').toStdString();
    // The reload asks for the payments of this order, so the id has to be set before the dialog
    // closes.
    checkout().setBusiOrderId(QStringLiteral("B1"));
    const QString payListPath = QStringLiteral("shop/tessaryBusi/v1/queryPayList");
    server.setReply(payListPath,
                    FakeReply::envelope(QStringLiteral("00"), QString(),
                                        {{"payList", {{{"payId", "P9"}, {"busiOrderId", "B1"}, {"amount", 2180},
                                                       {"payStatus", "2"}, {"payType", "3"}}}}}));
    bool closed = false;
    auto open = [](bool *done) -> QCoro::Task<> {
        co_await QuickMealCheckoutPayUtils::_showScanWaitDialog(PayTypeInfo(), QStringLiteral("R1"));
        *done = true;
    };
    QCoro::Task<> waiting = open(&closed);
    ASSERT_TRUE(stage.waitFor([&] { return stage.find("waitPayLoading") != nullptr; }));
    seconds(75);
    ASSERT_TRUE(stage.waitFor([&] { return stage.find("waitPayOrphanTimeout") && stage.find("waitPayOrphanTimeout")->isVisible(); }));
    // Running into the time-out asks the server nothing by itself; the reload belongs to closing
    // the dialog.
    EXPECT_TRUE(server.requestsTo(payListPath).isEmpty());
    ASSERT_TRUE(stage.click("waitPayIKnowButton"));
    ASSERT_TRUE(stage.waitFor([&] { return closed; }));
    ASSERT_TRUE(stage.waitFor([&] { return !server.requestsTo(payListPath).isEmpty(); }));
    // The one payment in the reply becomes the paid amount: 2180 from the server, though this
    // checkout never recorded a payment itself.
    EXPECT_TRUE(stage.waitFor([&] { return checkout().hasPayAmount() == 2180; })) << checkout().hasPayAmount();
    const auto sent = server.requestsTo(payListPath);
    // One reload per closing, and the size is asserted before the first request is read.
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(nlohmann::ordered_json::parse(sent[0].body.toStdString())["busiOrderId"], "B1");
    // The checkout state outlives this test, so the order id and the reloaded payment are taken
    // out again.
    checkout().setBusiOrderId(std::nullopt);
    checkout().changePayList({});
}

} // namespace
