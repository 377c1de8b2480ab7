#include "pub/printer/printer_clock.h"

#include "utils/app_clock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <thread>

void ClockAnchor::clear()
{
    std::lock_guard lock(_mutex);
    _target = nullptr;
}

bool ClockAnchor::post(std::function<void()> fn)
{
    auto token = std::make_shared<PrinterStepToken>();
    std::lock_guard lock(_mutex);
    if (!_target)
        return false;
    // Queued: the call-back runs from the target's event loop, and is discarded with the target.
    QMetaObject::invokeMethod(
        _target, [fn = std::move(fn), token = std::move(token)] { fn(); }, Qt::QueuedConnection);
    return true;
}

QObject *ClockAnchor::targetHere() const
{
    std::lock_guard lock(_mutex);
    QThread *here = QThread::currentThread();
    if (!_target || _target->thread() != here || here->loopLevel() == 0)
        return nullptr;
    return _target;
}

namespace {

// Lives in the main thread; the context of the timers it starts.
class ClockBridge : public QObject {
public:
    static ClockBridge *instance()
    {
        static ClockBridge *bridge = [] {
            auto *b = new ClockBridge;
            if (auto *app = QCoreApplication::instance())
                b->moveToThread(app->thread());
            return b;
        }();
        return bridge;
    }
};

void startTimer(int ms, std::shared_ptr<ClockAnchor> anchor, std::function<void()> fn)
{
    AppClock::singleShot(ms, ClockBridge::instance(),
                         [anchor = std::move(anchor), fn = std::move(fn)] { anchor->post(fn); });
}

} // namespace

void PrinterClock::callLater(int ms, std::shared_ptr<ClockAnchor> anchor, std::function<void()> fn)
{
    schedule(ms, std::move(anchor), std::move(fn), false);
}

void PrinterClock::schedule(int ms, std::shared_ptr<ClockAnchor> anchor, std::function<void()> fn, bool toTheTime)
{
    ClockBridge *bridge = ClockBridge::instance();
    if (QThread::currentThread() == bridge->thread()) {
        startTimer(ms, std::move(anchor), std::move(fn));
        return;
    }
    if (AppClock::timersInAnyThread()) {
        if (QObject *target = anchor->targetHere()) {
            // The timer is the target's child: it goes with the target, and fires in its thread;
            // once the anchor is cleared the call-back no longer runs. The event loop wakes its
            // timers on whole milliseconds and up to one late: a wait to the time sets its timer a
            // little short of it, and sleeps the rest, a fraction of a millisecond, in this thread,
            // which has nothing else to do while it waits. Never before the time.
            const QDeadlineTimer due(std::chrono::milliseconds(std::max(0, ms)), Qt::PreciseTimer);
            AppClock::singleShot(std::max(0, toTheTime ? ms - wakeAheadMs : ms), target,
                                 [anchor = std::move(anchor), fn = std::move(fn), due, toTheTime] {
                                     if (!anchor->targetHere())
                                         return;
                                     const qint64 left = toTheTime ? due.remainingTimeNSecs() : 0;
                                     if (left > 0)
                                         std::this_thread::sleep_for(std::chrono::nanoseconds(left));
                                     fn();
                                 });
            return;
        }
    }
    // Counted busy until the timer exists, so that a fake clock is not moved on before it does.
    auto token = std::make_shared<PrinterStepToken>();
    QMetaObject::invokeMethod(
        bridge,
        [ms, anchor = std::move(anchor), fn = std::move(fn), token = std::move(token)]() mutable {
            startTimer(ms, std::move(anchor), std::move(fn));
        },
        Qt::QueuedConnection);
}

QCoro::Task<> PrinterClock::sleep(std::shared_ptr<ClockAnchor> anchor, int ms)
{
    auto done = std::make_shared<FirstOf<bool>>(anchor);
    schedule(ms, anchor, [done] { done->complete(true); }, true);
    co_await *done;
}
