// The checkouts' scan-pay wait dialog on the fake clock: when it queries the pending payment, when
// it gives up, what its buttons do, the 75-second guard of the loading phase with its pay-log
// line, and blind scanning paused while it is open. The dialog itself is drawn in every content
// at 1920 x 1080.

#include "module/checkout_dialogs/scan_pay_wait_dialog.h"
#include "module/checkout_dialogs/scan_pay_wait_dialog_state.h"

#include "dialog_stage_fixture.h"
#include "event_wait.h"
#include "fake_scan_pay_wait_dialog.h"
#include "module/scanner/global_scan_manager.h"
#include "pub/log/log_helper.h"

#include <QFile>
#include "shared_process.h"

namespace {

PayRowsInfo pendingRow()
{
    PayRowsInfo row;
    row.amount = 3600;
    row.busiOrderId = QStringLiteral("B1");
    row.payType = QStringLiteral("3");
    row.paymentName = QStringLiteral("WeChat");
    row.requestPayId = QStringLiteral("R1");
    return row;
}

class ScanPayWaitDialogTest : public FeatureStageTest {
protected:
    ScanPayWaitDialogTest() : FeatureStageTest("checkout_dialogs") {}
    void SetUp() override
    {
        FeatureStageTest::SetUp();
        dialog = std::make_unique<ScanPayWaitDialogState>(
            [this](std::optional<PayRowsInfo> row) { cancels << row.value_or(PayRowsInfo()).requestPayId.value_or(QString()); },
            [this](std::optional<PayRowsInfo> row) {
                EXPECT_TRUE(row.has_value());
                queries << dialog->counter();
            });
        dialog->open();
    }
    void TearDown() override
    {
        dialog.reset();
        FeatureStageTest::TearDown();
    }
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    static void fire(WaitScanPayDialogEvent::Status status, bool withRow = true)
    {
        WaitScanPayDialogEvent event;
        event.status = status;
        if (withRow)
            event.row = std::make_shared<const PayRowsInfo>(pendingRow());
        EventBusUtil::fire(event);
        settle();
    }
    // The navigator's dialogs drawn at 1920 x 1080 in the current language.
    static bool loadDialogStage(QmlHarness &stage)
    {
        MessagesController::instance().addEngine(&stage.engine());
        stage.setWindowSize({1920, 1080});
        ScreenScale::instance().setWindowWidth(1920);
        return stage.load(QUrl::fromLocalFile(QStringLiteral(CASHIER_TEST_DATA_DIR "/qml/DialogStage.qml")));
    }
    // Opens the dialog as a checkout does; `closed` is set once it has closed.
    static QCoro::Task<> openUntilClosed(bool *closed)
    {
        co_await ScanPayWaitDialog::show([](PayRowsInfo) -> QCoro::Task<> { co_return; },
                                         [](PayRowsInfo) -> QCoro::Task<bool> { co_return false; });
        *closed = true;
    }
    // Shows each content over `stage` as a checkout opens the dialog, and runs `look` on each by
    // name: "loading", "orphan_timeout" (its button then closes it), and in a second dialog
    // "waiting" (with `checking`: "checking", a payment whose reply was lost) and "timeout" (the
    // dialog is then removed).
    void walkContents(QmlHarness &stage, bool checking, const std::function<void(const char *)> &look)
    {
        auto shown = [&](const char *name) { return stage.find(name) && stage.find(name)->isVisible(); };
        bool firstClosed = false;
        QCoro::Task<> first = openUntilClosed(&firstClosed);
        ASSERT_TRUE(stage.waitFor([&] { return shown("waitPayLoading"); }));
        look("loading");
        seconds(75);
        ASSERT_TRUE(stage.waitFor([&] { return shown("waitPayOrphanTimeout"); }));
        look("orphan_timeout");
        ASSERT_TRUE(stage.click("waitPayIKnowButton"));
        ASSERT_TRUE(stage.waitFor([&] { return firstClosed; }));

        bool secondClosed = false;
        QCoro::Task<> second = openUntilClosed(&secondClosed);
        ASSERT_TRUE(stage.waitFor([&] { return shown("waitPayLoading"); }));
        WaitScanPayDialogEvent waiting;
        waiting.status = WaitScanPayDialogEvent::Status::waiting;
        waiting.checking = checking;
        waiting.row = std::make_shared<const PayRowsInfo>(pendingRow());
        EventBusUtil::fire(waiting);
        settle();
        ASSERT_TRUE(stage.waitFor([&] { return shown("waitPayWaiting"); }));
        seconds(3);
        look(checking ? "checking" : "waiting");
        fire(WaitScanPayDialogEvent::Status::timeout);
        ASSERT_TRUE(stage.waitFor([&] { return shown("waitPayTimeout"); }));
        look("timeout");
        for (const NavEntry &e : AppNavigator::instance().stack())
            if (e.dialog)
                AppNavigator::instance().remove(e.id);
        ASSERT_TRUE(stage.waitFor([&] { return secondClosed; }));
    }
    void seconds(int n)
    {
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
        QCoro::waitFor(LogHelper::instance().flushAll());
        QFile file(TempHome::supportDir() + QStringLiteral("/2026-12-15TradePay.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    std::unique_ptr<ScanPayWaitDialogState> dialog;
    QList<int> queries;
    QStringList cancels;
};

TEST_F(ScanPayWaitDialogTest, waitingEventQueriesAtOnceThenOnTheScheduleAndTimesOutAfterTheStepFrom46)
{
    EXPECT_EQ(dialog->content(), "loading");
    EXPECT_EQ(GlobalScanManager::instance().pauseCount(BlindScanPauseReason::scanPayDialog), 1);
    seconds(7);
    fire(WaitScanPayDialogEvent::Status::waiting);
    ASSERT_EQ(dialog->content(), "waiting");
    ASSERT_EQ(queries, QList<int>{7}) << "one query at once; the counter starts at the seconds since opening";
    EXPECT_EQ(dialog->counterText(), "7s");
    queries.clear();

    // c = 7 … 45 is 39 steps; the 40th step (from 46) gives up.
    seconds(39);
    EXPECT_EQ(dialog->content(), "waiting");
    EXPECT_EQ(stepsQueried(), (QList<int>{8, 10, 15, 20, 25, 30, 35, 40, 45}));
    seconds(1);
    EXPECT_EQ(dialog->content(), "timeout") << "the row is kept: both buttons show";
    seconds(10);
    EXPECT_EQ(stepsQueried().size(), 9) << "no query after the time-out";
}

TEST_F(ScanPayWaitDialogTest, stepRuleFromOne)
{
    QList<int> queried;
    int timeoutAt = 0;
    for (int c = 1; c <= 50 && !timeoutAt; ++c) {
        switch (ScanPayWaitDialogState::stepFor(c)) {
        case ScanPayWaitDialogState::Step::query:
            queried << c;
            break;
        case ScanPayWaitDialogState::Step::timeout:
            timeoutAt = c;
            break;
        case ScanPayWaitDialogState::Step::nothing:
            break;
        }
    }
    EXPECT_EQ(queried, (QList<int>{2, 4, 6, 8, 10, 15, 20, 25, 30, 35, 40, 45}));
    EXPECT_EQ(timeoutAt, 46);
}

TEST_F(ScanPayWaitDialogTest, timeoutEventWithARowShowsBothButtonsWithoutAQuery)
{
    fire(WaitScanPayDialogEvent::Status::timeout);
    EXPECT_EQ(dialog->content(), "timeout");
    seconds(20);
    EXPECT_TRUE(queries.isEmpty());
    dialog->cancelTapped();
    EXPECT_EQ(cancels, QStringList{"R1"});
    EXPECT_EQ(dialog->content(), "timeout") << "cancelling is the owner's: the dialog stays as it is";
    dialog->checkPaymentResultTapped();
    EXPECT_EQ(dialog->content(), "waiting");
    EXPECT_EQ(queries, QList<int>{1});
}

TEST_F(ScanPayWaitDialogTest, checkPaymentResultAt22RestartsTheCounterAtOneWithOneQuery)
{
    seconds(1);
    fire(WaitScanPayDialogEvent::Status::waiting);
    seconds(21);
    ASSERT_EQ(dialog->counterText(), "22s");
    queries.clear();
    dialog->checkPaymentResultTapped();
    EXPECT_EQ(queries, QList<int>{1});
    EXPECT_EQ(dialog->counterText(), "1s");
    queries.clear();
    seconds(5);
    EXPECT_EQ(stepsQueried(), (QList<int>{2, 4}));
}

TEST_F(ScanPayWaitDialogTest, loadingGuardActsOnlyOnAStillLoadingDialog)
{
    // A waiting event at 70 s: the guard at 75 s leaves it alone (the counter is past 45 and
    // gives up by itself, keeping the row).
    seconds(70);
    fire(WaitScanPayDialogEvent::Status::waiting);
    seconds(6);
    EXPECT_EQ(dialog->content(), "timeout");
    EXPECT_FALSE(payLog().contains(QStringLiteral("WaitPayDialog2: loading 态超时(75s)")));
}

TEST_F(ScanPayWaitDialogTest, noEventIn75SecondsGivesTheOrphanTimeoutAndItsLogLine)
{
    bool closed = false;
    dialog->closeDialog = [&] { closed = true; };
    seconds(74);
    EXPECT_EQ(dialog->content(), "loading");
    seconds(1);
    EXPECT_EQ(dialog->content(), "orphanTimeout");
    EXPECT_TRUE(payLog().contains(QStringLiteral("WaitPayDialog2: loading 态超时(75s)，转为可关闭超时态，payRowsInfo=null")));
    dialog->checkPaymentResultTapped();
    dialog->cancelTapped();
    EXPECT_TRUE(queries.isEmpty());
    EXPECT_TRUE(cancels.isEmpty());
    dialog->iKnowTapped();
    EXPECT_TRUE(closed);
}

TEST_F(ScanPayWaitDialogTest, closingResumesBlindScanningAndLaterEventsReachNobody)
{
    dialog->close();
    EXPECT_EQ(GlobalScanManager::instance().pauseCount(BlindScanPauseReason::scanPayDialog), 0);
    fire(WaitScanPayDialogEvent::Status::waiting);
    seconds(80);
    EXPECT_TRUE(queries.isEmpty());
    EXPECT_EQ(dialog->content(), "loading");
}

// Drawn as a checkout opens it: over the navigator, in a card a tap outside does not close.
TEST_F(ScanPayWaitDialogTest, screenshotsOfTheFourContents)
{
    dialog.reset();
    AppNavigator::instance().start(QStringLiteral("/login"));
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(language);
        MessagesController::instance().applyLocale(language, country);
        QmlHarness stage;
        ASSERT_TRUE(loadDialogStage(stage)) << stage.lastErrors().join('\n').toStdString();
        const QString suffix = QStringLiteral("%1_%2.png").arg(language, country);
        walkContents(stage, false, [&](const char *name) {
            ASSERT_TRUE(stage.settleScene());
            EXPECT_TRUE(Screenshot::compare(stage.grab(), QStringLiteral("module/checkout_dialogs/wait_pay_dialog2_") + name + "_" + suffix, 0.01));
            EXPECT_EQ(GlobalScanManager::instance().pauseCount(BlindScanPauseReason::scanPayDialog), 1);
        });
        EXPECT_EQ(GlobalScanManager::instance().pauseCount(BlindScanPauseReason::scanPayDialog), 0);
        EXPECT_TRUE(stage.takeWarnings().isEmpty()) << stage.takeWarnings().join('\n').toStdString();
    }
}

// A dialog in use that does not open (as a checkout test stands in for it): no dialog opens, the
// call completes at once and nothing it was handed runs; once it is gone, the dialog's own view is
// the one in use again and opens.
TEST_F(ScanPayWaitDialogTest, aDialogThatDoesNotOpenOpensNothingAndTheViewIsTheDefault)
{
    dialog.reset();
    {
        const FakeScanPayWaitDialog closed;
        EXPECT_FALSE(ScanPayWaitDialog::isAvailable());
        int asked = 0;
        QCoro::Task<> shown = ScanPayWaitDialog::show(
            [&](PayRowsInfo) -> QCoro::Task<> {
                ++asked;
                co_return;
            },
            [&](PayRowsInfo) -> QCoro::Task<bool> {
                ++asked;
                co_return false;
            });
        EXPECT_TRUE(shown.isReady());
        fire(WaitScanPayDialogEvent::Status::waiting);
        EXPECT_EQ(asked, 0);
        EXPECT_TRUE(closed.queries.isEmpty()) << "a dialog that does not open is not handed the steps";
        for (const NavEntry &e : AppNavigator::instance().stack())
            EXPECT_FALSE(e.dialog) << e.source.toString().toStdString();
        EXPECT_EQ(GlobalScanManager::instance().pauseCount(BlindScanPauseReason::scanPayDialog), 0);
    }

    EXPECT_TRUE(ScanPayWaitDialog::isAvailable());
    bool closed = false;
    QCoro::Task<> shown = openUntilClosed(&closed);
    ASSERT_TRUE(waitForEvents([] {
        const QList<NavEntry> &stack = AppNavigator::instance().stack();
        return std::any_of(stack.cbegin(), stack.cend(), [](const NavEntry &e) {
            return e.dialog && e.source.toString().endsWith(QLatin1String("WaitPayDialog2.qml"));
        });
    }));
    for (const NavEntry &e : AppNavigator::instance().stack())
        if (e.dialog)
            AppNavigator::instance().remove(e.id);
    ASSERT_TRUE(waitForEvents([&] { return closed; }));
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(ScanPayWaitDialogTest);

namespace {

// Every visible text of the card that does not lie whole inside it or inside its own box: cut
// short (elided, cut at a line count), shrunk to fit (a size mode), or painted past either edge.
QStringList textsNotWholeIn(QQuickItem *card)
{
    QStringList out;
    const QRectF cardRect = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
    std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (!item->isVisible())
            return;
        if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty()) {
            const QString text = item->property("text").toString();
            const qreal painted = item->property("contentWidth").toReal();
            const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            const qreal left = box.x() + (item->width() - painted) / 2 * (item->property("horizontalAlignment").toInt() == Qt::AlignHCenter);
            if (item->property("truncated").toBool())
                out << QStringLiteral("cut: ") + text;
            if (item->property("fontSizeMode").toInt() != 0)
                out << QStringLiteral("shrinks: ") + text;
            if (painted > item->width() + 0.5)
                out << QStringLiteral("wider than its box: ") + text;
            if (left < cardRect.left() - 0.5 || left + painted > cardRect.right() + 0.5 || box.top() < cardRect.top() - 0.5
                || box.top() + item->property("contentHeight").toReal() > cardRect.bottom() + 0.5)
                out << QStringLiteral("outside the card: ") + text;
        }
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    walk(card);
    return out;
}

} // namespace

// In every interface language each content's texts wrap inside the card at word boundaries, and the
// card grows to hold them; nothing is elided, cut or shrunk. The longest (German, Spanish) are
// drawn.
TEST_F(ScanPayWaitDialogTest, everyTextLiesWholeInTheCardInEveryLanguage)
{
    dialog.reset();
    AppNavigator::instance().start(QStringLiteral("/login"));
    const std::pair<const char *, const char *> languages[] = {
        {"zh", "CN"}, {"zh", "HK"}, {"en", "US"}, {"en", "ES"}, {"de", "DE"}, {"fr", "FR"}, {"it", "IT"}, {"pt", "PT"}, {"id", "ID"},
        {"ms", "MY"}, {"ja", "JP"}, {"ko", "KR"}, {"th", "TH"}, {"tr", "TR"}, {"vi", "VN"}, {"ar", "SA"}, {"ug", "CN"}};
    for (const auto &[language, country] : languages) {
        SCOPED_TRACE(std::string(language) + "_" + country);
        MessagesController::instance().applyLocale(language, country);
        QmlHarness stage;
        ASSERT_TRUE(loadDialogStage(stage)) << stage.lastErrors().join('\n').toStdString();
        const bool drawn = std::string(language) == "de" || std::string(country) == "ES";
        walkContents(stage, true, [&](const char *content) {
            SCOPED_TRACE(content);
            ASSERT_TRUE(stage.settleScene());
            QQuickItem *card = stage.find(QStringLiteral("waitPayDialog2"));
            ASSERT_NE(card, nullptr);
            EXPECT_TRUE(textsNotWholeIn(card).isEmpty()) << textsNotWholeIn(card).join(u'\n').toStdString();
            if (drawn) {
                EXPECT_TRUE(Screenshot::compare(stage.grab(), QStringLiteral("module/checkout_dialogs/wait_pay_dialog2_%1_%2_%3.png")
                                                                  .arg(QString::fromLatin1(content), QString::fromLatin1(language),
                                                                       QString::fromLatin1(country)), 0.01));
            }
        });
        EXPECT_TRUE(stage.takeWarnings().isEmpty()) << stage.takeWarnings().join('\n').toStdString();
    }
}
