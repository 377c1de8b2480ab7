#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

#include <functional>

// Runs the event loop until `condition` holds or `timeoutMs` of real time passed; true when it
// holds. Unlike QTest::qWaitFor, which sleeps 10 ms between its passes over the event loop, this
// blocks in the loop until the next event arrives, so a socket exchange of many small steps (a TLS
// handshake, a request and its reply) goes at the speed of its events. A slow timer still wakes
// the loop now and then for a condition another thread changes without posting an event.
[[nodiscard]] inline bool waitForEvents(const std::function<bool()> &condition, int timeoutMs = 5000)
{
    if (condition())
        return true;
    QDeadlineTimer deadline(timeoutMs, Qt::PreciseTimer);
    QTimer wake;
    wake.start(10);
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (condition())
            return true;
    } while (!deadline.hasExpired());
    return condition();
}
