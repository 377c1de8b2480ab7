#include "utils/async_lock.h"

#include <QCoro/QCoroSignal>

QCoro::Task<> AsyncLock::lock()
{
    while (_locked)
        co_await qCoro(this, &AsyncLock::released);
    _locked = true;
}

void AsyncLock::unlock()
{
    _locked = false;
    Q_EMIT released();
}
