/*
 * Supplies the program's time and timers through a replaceable source. An AppTimer asks the
 * current source for a backend when it is made, hands its starts and stops to it, and emits
 * timeout() when the backend calls fire(). sleep() and singleShot() are built on AppTimer, so they
 * follow an installed source as well. A source set later does not move timers that already exist.
 */
#include "utils/app_clock.h"

#include <QCoro/QCoroSignal>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

namespace {

class QtTimerBackend final : public TimerBackend {
public:
    explicit QtTimerBackend(AppTimer *owner)
    {
        _timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&_timer, &QTimer::timeout, owner, &AppTimer::fire);
    }
    void start(int intervalMs, bool singleShot) override
    {
        _timer.setSingleShot(singleShot);
        _timer.start(intervalMs);
    }
    void stop() override { _timer.stop(); }
    bool isActive() const override { return _timer.isActive(); }
    int remainingMs() const override { return _timer.remainingTime(); }

private:
    QTimer _timer;
};

class SystemClockSource final : public ClockSource {
public:
    SystemClockSource() { _elapsed.start(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 msecsSinceEpoch() const override { return QDateTime::currentMSecsSinceEpoch(); }
    qint64 monotonicMs() const override { return _elapsed.elapsed(); }
    std::unique_ptr<TimerBackend> createTimerBackend(AppTimer *owner) override
    {
        return std::make_unique<QtTimerBackend>(owner);
    }
    // A QTimer runs on the event loop of the thread it was made in.
    bool timersInAnyThread() const override { return true; }

private:
    QElapsedTimer _elapsed;
};

ClockSource *g_source = nullptr;
quint64 g_sourceGeneration = 0;

} // namespace

ClockSource &AppClock::source()
{
    // Made on first use, so its monotonic time counts from then; only differences between readings
    // mean something.
    static SystemClockSource system;
    return g_source ? *g_source : system;
}

void AppClock::setSource(ClockSource *source)
{
    g_source = source;
    ++g_sourceGeneration;
}

quint64 AppClock::sourceGeneration() { return g_sourceGeneration; }

QCoro::Task<> AppClock::sleep(int ms)
{
    AppTimer timer;
    timer.setSingleShot(true);
    // A negative wait becomes 0, which still goes through the timer.
    timer.start(ms < 0 ? 0 : ms);
    co_await qCoro(&timer, &AppTimer::timeout);
}

void AppClock::singleShot(int ms, QObject *context, std::function<void()> callback)
{
    // As a child of the context the timer dies with it, and the callback with the timer. Without a
    // context it lives until it has fired.
    auto *timer = new AppTimer(context);
    timer->setSingleShot(true);
    QObject::connect(timer, &AppTimer::timeout, timer, [timer, callback = std::move(callback)]() {
        // Deletion waits for the event loop, so the callback, which is stored in this connection,
        // can still run.
        timer->deleteLater();
        callback();
    });
    timer->start(ms < 0 ? 0 : ms);
}

AppTimer::AppTimer(QObject *parent)
    : QObject(parent)
    , _backend(AppClock::source().createTimerBackend(this))
{
}

AppTimer::~AppTimer() = default;

void AppTimer::start() { _backend->start(_intervalMs, _singleShot); }

void AppTimer::start(int ms)
{
    // Kept, so a later start() without an argument repeats this interval.
    _intervalMs = ms;
    start();
}

void AppTimer::stop() { _backend->stop(); }

bool AppTimer::isActive() const { return _backend->isActive(); }

int AppTimer::remainingTime() const { return _backend->remainingMs(); }

void AppTimer::fire() { Q_EMIT timeout(); }

#include "moc_app_clock.cpp"
