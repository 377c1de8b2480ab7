#include "pub/manager/app_global_timer_manager.h"

#include "net/net_ui_hooks.h"
#include "pub/ext/date_str.h"
#include "pub/manager/common_data_manager.h"
#include "pub/manager/session_hooks.h"
#include "utils/app_clock.h"

AppGlobalTimerManager &AppGlobalTimerManager::instance()
{
    static AppGlobalTimerManager *instance = new AppGlobalTimerManager();
    return *instance;
}

AppGlobalTimerManager::AppGlobalTimerManager()
    : _minuteTick(AppClock::now())
{
}

bool AppGlobalTimerManager::isRunning() const { return _timer && _timer->isActive(); }

void AppGlobalTimerManager::startTimer()
{
    if (isRunning())
        return;
    CommonDataManager::instance(); // the shared state the ticks read
    _timer = std::make_unique<AppTimer>();
    _timer->setSingleShot(true);
    connect(_timer.get(), &AppTimer::timeout, this, [this] {
        tick();
        _scheduleNextSecond();
    });
    _timer->start(firstTickMs);
}

void AppGlobalTimerManager::_scheduleNextSecond()
{
    // At the next full second. A platform timer that fires a little early only adds a short
    // tick before it.
    _timer->start(1000 - AppClock::now().time().msec());
}

void AppGlobalTimerManager::tick()
{
    // The tick is already a turn of the event loop of its own, never inside a frame being built,
    // so the clock step runs at once.
    _clockStep();
    if (CommonDataManager::instance().isLogin())
        SessionHooks::instance().autoGetPrinterListByTimer();
}

void AppGlobalTimerManager::_clockStep()
{
    const QDateTime now = AppClock::now();
    const QString text = DateStr::curTimeStr(now);
    if (text != _clockText) {
        _clockText = text;
        Q_EMIT clockTextChanged();
    }
    if (NetUiHooks::instance().currentRoute() == QLatin1String("/table") && now.time().minute() != _lastMinute) {
        _minuteTick = now;
        _lastMinute = now.time().minute();
        Q_EMIT minuteTickChanged();
    }
}

#include "moc_app_global_timer_manager.cpp"
