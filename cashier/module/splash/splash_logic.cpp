#include "module/splash/splash_logic.h"

#include "global/app_navigator.h"
#include "global/global.h"
#include "pub/log/log_work.h"
#include "utils/app_clock.h"
#include "web/routers.h"

#include <exception>

SplashLogic::SplashLogic(QObject *parent)
    : QObject(parent)
{
}

void SplashLogic::start()
{
    if (_started)
        return;
    _started = true;
    run();
}

QCoro::Task<> SplashLogic::run()
{
    QPointer<SplashLogic> self(this);
    try {
        // The process-wide start-up may still run: the splash page is drawn before it.
        co_await Global::instance().initFinished();
        co_await Global::instance().lazyAuthorInit();
    } catch (const std::exception &e) {
        LogWork::writeExceptionLog(QStringLiteral("Global.lazyAuthorInit() 失败: ") + QString::fromUtf8(e.what()));
    } catch (...) {
        LogWork::writeExceptionLog(QStringLiteral("Global.lazyAuthorInit() 失败"));
    }
    co_await AppClock::sleep(delayMs);
    // The splash page leaves the stack with this replace, so "back" cannot return to it. The
    // navigator outlives the page, so the replace happens even when the page went first.
    AppNavigator::instance().replace(Routers::login);
    if (self) {
        self->_finished = true;
        Q_EMIT self->finishedChanged();
    }
}
