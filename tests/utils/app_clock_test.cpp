/*
 * Checks timers, single shots and coroutine sleeps against a clock that moves when a test calls
 * advance, so the results do not depend on real waiting. Each test with a FakeClock builds it
 * first, starts its timers, then advances and compares what has fired. The last test builds none
 * and compares AppClock with the system time.
 */
#include "fake_clock.h"
#include "utils/app_clock.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

TEST(FakeClock, FiresTimersInDueOrderAsTimePasses)
{
    FakeClock clock;
    const QDateTime start = AppClock::now();
    QStringList fired;
    AppTimer a, b, repeating;
    a.setSingleShot(true);
    b.setSingleShot(true);
    QObject::connect(&a, &AppTimer::timeout, [&] { fired << QStringLiteral("a@%1").arg(start.msecsTo(AppClock::now())); });
    QObject::connect(&b, &AppTimer::timeout, [&] { fired << QStringLiteral("b@%1").arg(start.msecsTo(AppClock::now())); });
    QObject::connect(&repeating, &AppTimer::timeout, [&] { fired << QStringLiteral("r@%1").arg(start.msecsTo(AppClock::now())); });
    a.start(500);
    b.start(200);
    repeating.start(300);

    clock.advance(199);
    EXPECT_TRUE(fired.isEmpty());
    // One step takes the clock from 199 to 699, yet each slot must read the moment its own timer
    // was due. The repeating timer fires at 300 and 600; its next turn, at 900, stays pending.
    clock.advance(500);
    EXPECT_EQ(fired, (QStringList{"b@200", "r@300", "a@500", "r@600"}));
    EXPECT_FALSE(a.isActive());
    EXPECT_TRUE(repeating.isActive());
    EXPECT_EQ(start.msecsTo(AppClock::now()), 699);
}

TEST(FakeClock, RestartingATimerMovesItsDueTime)
{
    FakeClock clock;
    int fired = 0;
    AppTimer t;
    t.setSingleShot(true);
    QObject::connect(&t, &AppTimer::timeout, [&] { ++fired; });
    t.start(500);
    clock.advance(400);
    t.start(500); // restarted on a new event: quiet time counts from here
    clock.advance(400);
    EXPECT_EQ(fired, 0);
    // The restart at 400 moved the due time to 900, and the clock stands at 800.
    EXPECT_EQ(t.remainingTime(), 100);
    clock.advance(100);
    EXPECT_EQ(fired, 1);
    t.start(10);
    t.stop();
    clock.advance(100);
    EXPECT_EQ(fired, 1);
}

TEST(FakeClock, SleepAndSingleShotFollowTheFakeClock)
{
    FakeClock clock;
    bool woke = false;
    auto sleeper = [&]() -> QCoro::Task<> {
        co_await AppClock::sleep(20000);
        woke = true;
    };
    // The coroutine runs up to its sleep right here, so its 20000 ms count from before the first
    // advance.
    auto task = sleeper();
    int shots = 0;
    QObject context;
    AppClock::singleShot(60000, &context, [&] { ++shots; });
    clock.advance(19999);
    EXPECT_FALSE(woke);
    clock.advance(1);
    EXPECT_TRUE(woke);
    clock.advance(40000);
    EXPECT_EQ(shots, 1);
    clock.advance(60000);
    EXPECT_EQ(shots, 1);
}

TEST(AppClock, SystemClockIsUsedWithoutAFake)
{
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const qint64 now = AppClock::currentMSecsSinceEpoch();
    EXPECT_GE(now, before);
    EXPECT_LT(now - before, 5000);
}
