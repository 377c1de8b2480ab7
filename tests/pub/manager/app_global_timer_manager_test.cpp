#include "pub/manager/app_global_timer_manager.h"

#include "session_test_fakes.h"

#include "fake_clock.h"

#include "net/net_ui_hooks.h"
#include "pub/manager/common_data_manager.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

class RouteHooks : public NetUiHooks {
public:
    QString route = QStringLiteral("/table");
    RouteHooks() { NetUiHooks::install(this); }
    ~RouteHooks() override { NetUiHooks::install(nullptr); }
    QString currentRoute() const override { return route; }
};

class AppGlobalTimerManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
        clock.setNow(QDateTime(QDate(2026, 12, 15), QTime(10, 15, 0)));
        AppClock::setSource(&clock);
    }
    void TearDown() override { AppClock::setSource(nullptr); }

    FakeClock clock;
    RouteHooks routes;
    RecordingSessionHooks hooks;
};

} // namespace

TEST_F(AppGlobalTimerManagerTest, ClockTextChangesOncePerSecondAndTheMinuteSignalOnlyOnTheTableScreen)
{
    AppGlobalTimerManager &timer = AppGlobalTimerManager::instance();
    QSignalSpy clockSpy(&timer, &AppGlobalTimerManager::clockTextChanged);
    QSignalSpy minuteSpy(&timer, &AppGlobalTimerManager::minuteTickChanged);

    timer.tick();
    EXPECT_EQ(timer.clockText(), "2026-12-15 10:15:00");
    EXPECT_EQ(minuteSpy.count(), 1); // minute 15 differs from the initial 0
    timer.tick();
    clock.setNow(QDateTime(QDate(2026, 12, 15), QTime(10, 15, 0, 500)));
    timer.tick();
    EXPECT_EQ(clockSpy.count(), 1);

    // Leaving the table screen at 10:15 and coming back at 10:17 signals on the first tick back.
    routes.route = QStringLiteral("/home");
    clock.setNow(QDateTime(QDate(2026, 12, 15), QTime(10, 16, 30)));
    timer.tick();
    EXPECT_EQ(minuteSpy.count(), 1);
    EXPECT_EQ(clockSpy.count(), 2);
    routes.route = QStringLiteral("/table");
    clock.setNow(QDateTime(QDate(2026, 12, 15), QTime(10, 17, 1)));
    timer.tick();
    EXPECT_EQ(minuteSpy.count(), 2);
    EXPECT_EQ(timer.minuteTick().time(), QTime(10, 17, 1));
    timer.tick();
    EXPECT_EQ(minuteSpy.count(), 2);
}

TEST_F(AppGlobalTimerManagerTest, PrinterRetryOnlyWhileLoggedIn)
{
    AppGlobalTimerManager &timer = AppGlobalTimerManager::instance();
    timer.tick();
    EXPECT_EQ(hooks.count("printers.autoRetry"), 0);
    CommonDataManager::instance().saveIsLogin(true);
    timer.tick();
    timer.tick();
    EXPECT_EQ(hooks.count("printers.autoRetry"), 2);
}

TEST_F(AppGlobalTimerManagerTest, StartingTwiceLeavesOneTimerRunning)
{
    AppGlobalTimerManager &timer = AppGlobalTimerManager::instance();
    timer.startTimer();
    timer.startTimer();
    EXPECT_TRUE(timer.isRunning());
    EXPECT_EQ(clock.activeTimers(), 1);
    clock.advance(3);
    EXPECT_EQ(timer.clockText(), "2026-12-15 10:15:00");
}

TEST_F(AppGlobalTimerManagerTest, AStartedTimerWakesOnceASecondAtTheFullSecond)
{
    // The hooks count the printer retries, one per tick while logged in.
    CommonDataManager::instance().saveIsLogin(true);
    clock.setNow(QDateTime(QDate(2026, 12, 15), QTime(10, 15, 0, 400)));
    AppGlobalTimerManager &timer = AppGlobalTimerManager::instance();
    QSignalSpy clockSpy(&timer, &AppGlobalTimerManager::clockTextChanged);
    timer.startTimer();
    clock.advance(AppGlobalTimerManager::firstTickMs);
    EXPECT_EQ(timer.clockText(), "2026-12-15 10:15:00");
    EXPECT_EQ(hooks.count("printers.autoRetry"), 1);
    // The next tick comes at 10:15:01, not before.
    clock.advance(590);
    EXPECT_EQ(hooks.count("printers.autoRetry"), 1);
    clock.advance(10);
    EXPECT_EQ(timer.clockText(), "2026-12-15 10:15:01");
    EXPECT_EQ(hooks.count("printers.autoRetry"), 2);
    // Ten more seconds give ten more ticks, each showing its own second.
    clock.advance(10000);
    EXPECT_EQ(hooks.count("printers.autoRetry"), 12);
    EXPECT_EQ(timer.clockText(), "2026-12-15 10:15:11");
    EXPECT_EQ(clockSpy.count(), 12);
}
