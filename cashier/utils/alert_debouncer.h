#pragma once

#include <functional>
#include <memory>

class AppTimer;

// Settles a flapping connection state before it is reported: a state is reported once it has held
// for `delay`. A connection that goes down and comes back within the delay reports only "up" (one
// delay after it came back); one that stays down reports "down" once.
class AlertDebouncer {
public:
    AlertDebouncer(int delayMs, std::function<void(bool down)> onAlert);
    ~AlertDebouncer();

    // `down`: true when the watched connection is down.
    void onState(bool down);
    // Cancels a pending report; the next state counts as the first again.
    void dispose();

    int delay() const { return _delayMs; }
    bool lastState() const { return _lastState; }
    bool hasState() const { return _hasState; }
    bool pending() const;

private:
    void _restart();

    int _delayMs;
    std::function<void(bool)> _onAlert;
    bool _lastState = false;
    bool _hasState = false;
    std::unique_ptr<AppTimer> _timer;
};
