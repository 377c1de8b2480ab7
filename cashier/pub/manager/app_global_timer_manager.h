#pragma once

#include "utils/app_clock.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <memory>

// The one periodic timer of the main window. Each tick refreshes the title bars' clock text,
// signals the table screen when the minute changes while it is shown, and, while a user is logged
// in, lets the printing engine retry loading an empty printer list. Started once at start-up and
// never stopped; the customer-screen window does not start it. Nothing it drives changes more
// often than once a second, so it wakes at each full second of the clock (and once just after it
// starts) instead of every millisecond, which kept a core busy on an idle register.
class AppGlobalTimerManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString clockText READ clockText NOTIFY clockTextChanged)
    Q_PROPERTY(QDateTime minuteTick READ minuteTick NOTIFY minuteTickChanged)
public:
    // The wait before the first tick after the start.
    static constexpr int firstTickMs = 1;

    static AppGlobalTimerManager &instance();

    // Starts the timer unless one is running.
    void startTimer();
    bool isRunning() const;

    QString clockText() const { return _clockText; }
    QDateTime minuteTick() const { return _minuteTick; }

    // One tick (the timer's work), exposed for tests.
    void tick();

Q_SIGNALS:
    void clockTextChanged();
    void minuteTickChanged();

private:
    AppGlobalTimerManager();
    void _clockStep();
    void _scheduleNextSecond();

    std::unique_ptr<AppTimer> _timer;
    QString _clockText;
    QDateTime _minuteTick;
    int _lastMinute = 0;
};
