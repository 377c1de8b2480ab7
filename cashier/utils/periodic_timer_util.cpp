/*
 * Drives a callback from an AppTimer; start(), cancel() and the timeout handler share the active
 * flag.
 */
#include "utils/periodic_timer_util.h"

PeriodicTimerUtil::PeriodicTimerUtil(int intervalMs, std::function<void(int)> callback)
    : _intervalMs(intervalMs)
    , _callback(std::move(callback))
{
}

PeriodicTimerUtil::~PeriodicTimerUtil() = default;

void PeriodicTimerUtil::start()
{
    if (_active || _intervalMs <= 0)
        return;
    _active = true;
    _tick = 0;
    _timer = std::make_unique<AppTimer>();
    _timer->setInterval(_intervalMs);
    QObject::connect(_timer.get(), &AppTimer::timeout, _timer.get(), [this] {
        if (_active && _callback)
            _callback(++_tick);
    });
    _timer->start();
    // Called last, with the timer already running, so that a callback calling cancel() on tick 0
    // stops it.
    if (_callback)
        _callback(0);
}

void PeriodicTimerUtil::cancel()
{
    _active = false;
    if (_timer)
        _timer->stop();
}
