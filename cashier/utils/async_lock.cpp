/*
 * lock() checks again after each released(), because another waiter may have taken the lock first.
 */
#include "utils/async_lock.h"

#include "utils/next_signal.h"

QCoro::Task<> AsyncLock::lock()
{
    while (_locked)
        co_await NextSignal(this, &AsyncLock::released);
    _locked = true;
}

void AsyncLock::unlock()
{
    _locked = false;
    Q_EMIT released();
}

#include "moc_async_lock.cpp"
