#pragma once

#include "event_wait.h"
#include "fake_clock.h"
#include "pub/printer/printer_clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <functional>

// Moves a fake clock on for the printer workers: after every step the worker threads are given the
// (real) moment they need to act on what fell due, so fake time never runs ahead of them.
namespace PrinterClockPump {

// Spins the event loop until no worker step is in progress (or a real second has passed, for a
// socket that makes no progress).
inline void settle()
{
    QElapsedTimer real;
    real.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    } while (PrinterClock::busySteps() > 0 && real.elapsed() < 1000);
    QCoreApplication::processEvents();
}

// Runs fake time forward by `ms` in steps of `stepMs`, stopping early once `done` holds.
inline bool run(FakeClock &clock, qint64 ms, const std::function<bool()> &done = {}, int stepMs = 50)
{
    settle();
    for (qint64 t = 0; t < ms; t += stepMs) {
        if (done && done())
            return true;
        clock.advance(stepMs);
        settle();
    }
    return done ? done() : true;
}

// Runs fake time forward no faster than real time until `done` holds or `realMs` real milliseconds
// have passed: for flows that also wait on the network, whose time-outs run on the same clock and
// must not run out before a loaded machine has answered.
inline bool runPaced(FakeClock &clock, const std::function<bool()> &done, int realMs = 60000)
{
    return waitForEvents(
        [&] {
            if (done())
                return true;
            clock.advance(10);
            settle();
            return done();
        },
        realMs);
}

} // namespace PrinterClockPump
