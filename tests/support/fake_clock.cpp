#include "fake_clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <algorithm>
#include <limits>

struct FakeClock::Entry final : TimerBackend {
    FakeClock *clock = nullptr;
    AppTimer *owner = nullptr;
    bool active = false;
    bool singleShot = false;
    int interval = 0;
    qint64 due = 0;
    qint64 sequence = 0;

    ~Entry() override
    {
        if (clock)
            clock->_unregister(this);
    }
    void start(int intervalMs, bool single) override
    {
        interval = std::max(0, intervalMs);
        singleShot = single;
        due = clock->monotonicMs() + interval;
        sequence = clock->_nextSequence();
        active = true;
    }
    void stop() override { active = false; }
    bool isActive() const override { return active; }
    int remainingMs() const override
    {
        return active ? int(std::max<qint64>(0, due - clock->monotonicMs())) : -1;
    }
};

FakeClock::FakeClock(QDateTime start)
    : _start(std::move(start))
{
    AppClock::setSource(this);
}

FakeClock::~FakeClock()
{
    for (Entry *e : _entries)
        e->clock = nullptr;
    AppClock::setSource(nullptr);
}

QDateTime FakeClock::now() const { return _start.addMSecs(_elapsedMs + _wallOffsetMs); }

std::unique_ptr<TimerBackend> FakeClock::createTimerBackend(AppTimer *owner)
{
    auto entry = std::make_unique<Entry>();
    entry->clock = this;
    entry->owner = owner;
    _register(entry.get());
    return entry;
}

void FakeClock::_register(Entry *entry) { _entries.push_back(entry); }

void FakeClock::_unregister(Entry *entry) { std::erase(_entries, entry); }

int FakeClock::activeTimers() const
{
    return int(std::count_if(_entries.begin(), _entries.end(), [](Entry *e) { return e->active; }));
}

qint64 FakeClock::msToNextTimer() const
{
    qint64 next = -1;
    for (const Entry *e : _entries)
        if (e->active && (next < 0 || e->due - _elapsedMs < next))
            next = std::max<qint64>(0, e->due - _elapsedMs);
    return next;
}

void FakeClock::setNow(const QDateTime &now)
{
    _wallOffsetMs = _start.msecsTo(now) - _elapsedMs;
}

void FakeClock::advance(qint64 ms)
{
    const qint64 target = _elapsedMs + std::max<qint64>(0, ms);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    for (;;) {
        Entry *next = nullptr;
        for (Entry *e : _entries) {
            if (!e->active || e->due > target)
                continue;
            if (!next || e->due < next->due || (e->due == next->due && e->sequence < next->sequence))
                next = e;
        }
        if (!next)
            break;
        _elapsedMs = std::max(_elapsedMs, next->due);
        if (next->singleShot) {
            next->active = false;
        } else {
            next->due += std::max(1, next->interval);
            next->sequence = _nextSequence();
        }
        next->owner->fire();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    _elapsedMs = target;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
