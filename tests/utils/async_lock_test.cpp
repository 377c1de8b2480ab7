// Coroutines waiting on a signal: a signal emitted twice before the waiter resumes must not reach
// the waiter a second time (ASan sees a read of freed memory if it does), and the lock lets its
// waiters in one at a time.

#include "event_wait.h"
#include "utils/async_lock.h"
#include "utils/next_signal.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QCoro::Task<> waitTwice(AsyncLock *lock, int *woken)
{
    co_await NextSignal(lock, &AsyncLock::released);
    ++*woken;
    co_await NextSignal(lock, &AsyncLock::released);
    ++*woken;
}

QCoro::Task<> holdFor(AsyncLock *lock, QStringList *order, QString name)
{
    co_await lock->lock();
    *order << name + QStringLiteral(" in");
    QTest::qWait(5);
    *order << name + QStringLiteral(" out");
    lock->unlock();
}

} // namespace

TEST(NextSignalTest, TwoEmissionsBeforeTheWaiterRunsWakeItOnce)
{
    AsyncLock lock;
    int woken = 0;
    waitTwice(&lock, &woken);
    Q_EMIT lock.released();
    Q_EMIT lock.released();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(woken, 1) << "both emissions were queued before the first wait ended";
    Q_EMIT lock.released();
    EXPECT_TRUE(waitForEvents([&] { return woken == 2; }, 1000));
}

TEST(AsyncLockTest, WaitersGoInOneAtATime)
{
    AsyncLock lock;
    QStringList order;
    holdFor(&lock, &order, QStringLiteral("a"));
    holdFor(&lock, &order, QStringLiteral("b"));
    holdFor(&lock, &order, QStringLiteral("c"));
    ASSERT_TRUE(waitForEvents([&] { return order.size() == 6; }, 2000)) << order.join(' ').toStdString();
    for (int i = 0; i < 6; i += 2)
        EXPECT_EQ(order.at(i).section(' ', 0, 0), order.at(i + 1).section(' ', 0, 0)) << order.join(' ').toStdString();
    EXPECT_FALSE(lock.isLocked());
}
