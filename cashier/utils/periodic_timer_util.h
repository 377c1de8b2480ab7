#pragma once

#include "utils/app_clock.h"

#include <functional>
#include <memory>

// A periodic timer with an immediate first call: start() calls the callback at once with tick 0,
// then with tick 1, 2, ... every interval. Starting a running timer, or one whose interval is not
// positive, does nothing; cancel() stops it. Runs on the program's clock source.
class PeriodicTimerUtil {
public:
    PeriodicTimerUtil(int intervalMs, std::function<void(int tick)> callback);
    ~PeriodicTimerUtil();

    void start();
    void cancel();
    bool isActive() const { return _active; }
    int intervalMs() const { return _intervalMs; }

private:
    int _intervalMs;
    std::function<void(int)> _callback;
    std::unique_ptr<AppTimer> _timer;
    bool _active = false;
    int _tick = 0;
};
