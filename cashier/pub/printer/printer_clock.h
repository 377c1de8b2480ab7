#pragma once

#include <QObject>
#include <QCoro/QCoroTask>

#include <atomic>
#include <coroutine>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

// A handle on an object that may live in another thread. Timer call-backs and hand-overs are
// delivered to it through its own event loop, and only while it exists: the owner calls clear()
// before it goes away.
class ClockAnchor {
public:
    explicit ClockAnchor(QObject *target) : _target(target) {}

    void clear();
    // Runs `fn` in the target's thread; false (and nothing runs) once the target is gone. The
    // hand-over counts as a busy worker step until it has run (or was discarded).
    bool post(std::function<void()> fn);
    // The target, when the calling thread is the target's own and runs its event loop; else null.
    QObject *targetHere() const;

private:
    mutable std::mutex _mutex;
    QObject *_target;
};

// The program's one clock, reachable from the printer worker threads. Every timer is an AppTimer.
// Asked from the anchor's own thread where the clock's timers run in any thread (the system clock),
// the timer runs in that thread and its call-back is called there when it is due: a worker's wait
// then ends on the worker's own wake-up, however busy the main thread is at that moment. Otherwise
// (a test's fake clock, which drives its timers from the main thread) the timer is on the main
// thread and, when it is due, the call-back is handed to the anchor's thread. Callable from any
// thread.
class PrinterClock {
public:
    static void callLater(int ms, std::shared_ptr<ClockAnchor> anchor, std::function<void()> fn);
    // Waits `ms` on the program's clock and resumes in the anchor's thread. When the anchor is gone
    // before the time is up, the waiting coroutine is never resumed (its owner is going away too).
    // In a worker's own thread on the system clock it resumes at the time to a fraction of a
    // millisecond (a call-back of callLater may come up to a millisecond or so late).
    static QCoro::Task<> sleep(std::shared_ptr<ClockAnchor> anchor, int ms);
    // How much earlier than its time the timer of such a wait is set.
    static constexpr int wakeAheadMs = 2;

    // Worker steps in progress that are not waiting on the clock. Tests that move a fake clock use it
    // to let the workers catch up before moving time on.
    static int busySteps() { return _busy.load(); }
    static void beginStep() { ++_busy; }
    static void endStep() { --_busy; }

private:
    // `toTheTime`: a wait that ends at its time, not the first timer turn after it.
    static void schedule(int ms, std::shared_ptr<ClockAnchor> anchor, std::function<void()> fn, bool toTheTime);

    static inline std::atomic<int> _busy{0};
};

// Holds one busy step while it lives; shared by a posted call-back, so the step ends when the
// call-back has run or was discarded.
struct PrinterStepToken {
    PrinterStepToken() { PrinterClock::beginStep(); }
    ~PrinterStepToken() { PrinterClock::endStep(); }
    PrinterStepToken(const PrinterStepToken &) = delete;
    PrinterStepToken &operator=(const PrinterStepToken &) = delete;
};

// Marks a worker step busy for the life of the guard.
class PrinterBusyStep {
public:
    PrinterBusyStep() { PrinterClock::beginStep(); }
    ~PrinterBusyStep() { PrinterClock::endStep(); }
    PrinterBusyStep(const PrinterBusyStep &) = delete;
    PrinterBusyStep &operator=(const PrinterBusyStep &) = delete;
};

// The first of several events to happen: a coroutine awaits it, and whoever calls complete() first
// decides the value. The waiting coroutine is resumed from its own thread's event loop (never from
// inside the emitter's call), through the anchor.
template<typename T>
class FirstOf : public std::enable_shared_from_this<FirstOf<T>> {
public:
    explicit FirstOf(std::shared_ptr<ClockAnchor> anchor) : _anchor(std::move(anchor)) {}

    bool done() const { return _value.has_value(); }

    void complete(T value)
    {
        if (_value)
            return;
        _value = std::move(value);
        if (_waiter) {
            auto h = std::exchange(_waiter, {});
            auto self = this->shared_from_this();
            _anchor->post([h, self] { h.resume(); });
        }
    }

    struct Awaiter {
        std::shared_ptr<FirstOf> self;
        bool await_ready() const noexcept { return self->_value.has_value(); }
        void await_suspend(std::coroutine_handle<> h) noexcept { self->_waiter = h; }
        T await_resume() { return std::move(*self->_value); }
    };
    Awaiter operator co_await() { return Awaiter{this->shared_from_this()}; }

private:
    std::shared_ptr<ClockAnchor> _anchor;
    std::optional<T> _value;
    std::coroutine_handle<> _waiter;
};
