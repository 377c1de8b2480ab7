#pragma once

#include <QDateTime>
#include <QObject>
#include <QCoro/QCoroTask>

#include <memory>

class AppTimer;

// What a timer needs from the source of time: start, stop, and a call back when it is due.
class TimerBackend {
public:
    virtual ~TimerBackend() = default;
    virtual void start(int intervalMs, bool singleShot) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual int remainingMs() const = 0;
};

// The one source of "now" and of timers for the whole program. Production uses the system clock
// and QTimer; tests install a fake that moves time forward on demand, so rules of seconds or
// minutes run in milliseconds.
class ClockSource {
public:
    virtual ~ClockSource() = default;
    virtual QDateTime now() const = 0;
    // Milliseconds since the epoch of now(), for stamps that need no local time (far cheaper than
    // a local date and time where the source can tell it directly).
    virtual qint64 msecsSinceEpoch() const { return now().toMSecsSinceEpoch(); }
    // Milliseconds on a clock that never goes backwards.
    virtual qint64 monotonicMs() const = 0;
    virtual std::unique_ptr<TimerBackend> createTimerBackend(AppTimer *owner) = 0;
    // Whether a timer made in another thread than the main one runs there, on that thread's event
    // loop. A source that drives its timers from the main thread only (a test's fake clock) says
    // no, and its users keep their timers on the main thread.
    virtual bool timersInAnyThread() const { return false; }
};

class AppClock {
public:
    static ClockSource &source();
    // Installs a source (nullptr restores the system clock). The caller keeps ownership.
    static void setSource(ClockSource *source);
    // Changes with every setSource(): a timer made under the same number follows the source
    // installed now (a source's address may be taken again by the next one).
    static quint64 sourceGeneration();

    static QDateTime now() { return source().now(); }
    static qint64 currentMSecsSinceEpoch() { return source().msecsSinceEpoch(); }
    static qint64 monotonicMs() { return source().monotonicMs(); }
    static bool timersInAnyThread() { return source().timersInAnyThread(); }

    // Waits for the given time on the current source's timers.
    static QCoro::Task<> sleep(int ms);
    // Runs `callback` once after `ms`, unless `context` is destroyed first.
    static void singleShot(int ms, QObject *context, std::function<void()> callback);
};

// A timer that runs on the program's clock source. The backend is chosen when the timer is
// made, so a timer made while a test's fake clock is installed follows that clock.
class AppTimer : public QObject {
    Q_OBJECT
public:
    explicit AppTimer(QObject *parent = nullptr);
    ~AppTimer() override;

    void setInterval(int ms) { _intervalMs = ms; }
    int interval() const { return _intervalMs; }
    void setSingleShot(bool singleShot) { _singleShot = singleShot; }
    bool isSingleShot() const { return _singleShot; }

    void start();
    void start(int ms);
    void stop();
    bool isActive() const;
    int remainingTime() const;

    // Called by the backend when the timer is due.
    void fire();

Q_SIGNALS:
    void timeout();

private:
    std::unique_ptr<TimerBackend> _backend;
    int _intervalMs = 0;
    bool _singleShot = false;
};
