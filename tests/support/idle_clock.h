#pragma once

#include "event_wait.h"
#include "fake_clock.h"
#include "pub/printer/printer_clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

// Moves a fake clock on only while the code under test is idle, so that fake time never runs ahead
// of the real events it races with. Idle means: no worker step in progress (PrinterClock counts a
// printer worker that is starting, every hand-over to or from a worker thread until it has run, a
// timer a worker asked for until it exists, a connect or a write under way) and this thread's
// event queue drained (socket reads of the fakes, queued signals, the replies of a broker). Each
// test that moves a fake clock against threads or sockets uses these, never a loop of its own.
namespace IdleClock {

// Longer than any worker step takes on a loaded machine: a step still busy after this long is a
// fault of the code under test, and the wait fails the test instead of moving time on.
inline constexpr int busyLimitMs = 60000;

// Spins the event loop until the code under test is idle. False, with a failure of the running
// test, when it is still busy after busyLimitMs of real time.
inline bool settle()
{
    QElapsedTimer real;
    real.start();
    int idleRounds = 0;
    // Two idle rounds in a row: a worker step that ends posts its result on the way out, and that
    // result has to be handled before time moves.
    while (idleRounds < 2) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (PrinterClock::busySteps() > 0) {
            idleRounds = 0;
            if (real.elapsed() > busyLimitMs) {
                ADD_FAILURE() << "the code under test stayed busy for " << busyLimitMs << " ms of real time ("
                              << PrinterClock::busySteps() << " worker steps in progress)";
                return false;
            }
            // The workers run on other threads: give them the processor.
            QThread::usleep(200);
            continue;
        }
        ++idleRounds;
    }
    return true;
}

// Runs fake time forward by `ms` in steps of `stepMs`, settling before and after each step and
// stopping early once `done` holds. False when `done` (if given) does not hold at the end, or the
// code under test did not settle.
inline bool run(FakeClock &clock, qint64 ms, const std::function<bool()> &done = {}, int stepMs = 50)
{
    if (!settle())
        return false;
    for (qint64 t = 0; t < ms; t += stepMs) {
        if (done && done())
            return true;
        clock.advance(std::min<qint64>(stepMs, ms - t));
        if (!settle())
            return false;
    }
    return done ? done() : true;
}

// For flows that also wait on the merchant server, whose replies cross the network stack's own
// thread and are no worker step: fake time moves in small steps, each only once the workers are
// idle, and no faster than real time, so that a time-out on the same clock cannot run out before
// a loaded machine has answered. Until `done` holds or `realMs` real milliseconds have passed.
inline bool runPaced(FakeClock &clock, const std::function<bool()> &done, int realMs = 60000)
{
    bool settled = true;
    const bool held = waitForEvents(
        [&] {
            if (done())
                return true;
            if (!settle()) {
                settled = false;
                return true;
            }
            clock.advance(10);
            if (!settle()) {
                settled = false;
                return true;
            }
            return done();
        },
        realMs);
    return settled && held && done();
}

// For flows that wait on a server as well as on the clock, driven by their events: while `pending`
// counts requests whose replies the program has not taken, the event loop waits for them; once
// none is pending and the workers are idle, fake time moves straight to the next timer. Until
// `done` holds or `fakeMs` of fake time have passed (`done` then decides), failing when a reply
// stays away for `realMs` of real time.
inline bool runOnEvents(FakeClock &clock, const std::function<bool()> &done, const std::function<int()> &pending,
                        qint64 fakeMs, int realMs = 60000)
{
    qint64 moved = 0;
    for (;;) {
        if (!settle())
            return false;
        if (done())
            return true;
        if (pending() > 0) {
            if (!waitForEvents([&] { return pending() == 0; }, realMs)) {
                ADD_FAILURE() << pending() << " replies still pending after " << realMs << " ms of real time";
                return false;
            }
            continue;
        }
        const qint64 next = clock.msToNextTimer();
        if (next < 0 || moved >= fakeMs) {
            // No timer left to fire, or the span is used up: the rest of it passes in one step.
            clock.advance(fakeMs - moved);
            return settle() && done();
        }
        const qint64 step = std::min(next, fakeMs - moved);
        clock.advance(step);
        moved += step;
    }
}

} // namespace IdleClock
