#pragma once

#include "utils/app_clock.h"

#include <QDateTime>
#include <vector>

// A clock for tests: time stands still until advance() moves it, and every AppTimer made while
// it is installed fires in due order as time passes.
class FakeClock final : public ClockSource {
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2026, 12, 15), QTime(10, 0, 0)));
    ~FakeClock() override;

    QDateTime now() const override;
    qint64 monotonicMs() const override { return _elapsedMs; }
    std::unique_ptr<TimerBackend> createTimerBackend(AppTimer *owner) override;

    // Moves time forward by `ms`, firing every timer that falls due on the way (in order of due
    // time, then of start) and processing posted events after each one.
    void advance(qint64 ms);
    // Sets the wall-clock time without firing timers (a user changing the system time).
    void setNow(const QDateTime &now);
    // Number of running timers.
    int activeTimers() const;
    // Fake milliseconds until the next running timer is due (0 when one is due now), -1 when none runs.
    qint64 msToNextTimer() const;

    struct Entry;
    void _register(Entry *entry);
    void _unregister(Entry *entry);
    qint64 _nextSequence() { return ++_sequence; }

private:
    QDateTime _start;
    qint64 _elapsedMs = 0;
    qint64 _wallOffsetMs = 0;
    qint64 _sequence = 0;
    std::vector<Entry *> _entries;
};
