/*
 * Reports a changed state only after it has held for the delay, each change replacing the running
 * timer.
 */
#include "utils/alert_debouncer.h"

#include "utils/app_clock.h"

AlertDebouncer::AlertDebouncer(int delayMs, std::function<void(bool down)> onAlert)
    : _delayMs(delayMs), _onAlert(std::move(onAlert))
{
}

AlertDebouncer::~AlertDebouncer() = default;

bool AlertDebouncer::pending() const { return _timer && _timer->isActive(); }

void AlertDebouncer::_restart()
{
    _timer.reset(new AppTimer());
    _timer->setSingleShot(true);
    QObject::connect(_timer.get(), &AppTimer::timeout, _timer.get(), [this] {
        if (_onAlert)
            _onAlert(_lastState);
    });
    _timer->start(_delayMs);
}

void AlertDebouncer::onState(bool down)
{
    if (!_hasState) {
        _lastState = down;
        _hasState = true;
        // A first state of "up" is only remembered, so a normal start reports nothing.
        if (down)
            _restart();
        return;
    }
    // A repeated state must not restart the timer, or frequent repeats would put the report off
    // forever.
    if (down == _lastState)
        return;
    _lastState = down;
    _restart();
}

void AlertDebouncer::dispose()
{
    _timer.reset();
    _hasState = false;
}
