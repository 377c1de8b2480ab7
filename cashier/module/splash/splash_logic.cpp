#include "module/splash/splash_logic.h"

#include "global/app_navigator.h"
#include "global/global.h"
#include "pub/image/image_assets.h"
#include "pub/log/log_work.h"
#include "utils/app_clock.h"
#include "web/routers.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <exception>

QPointer<QQmlComponent> SplashLogic::prepareLoginPage()
{
    // The glyphs of the login page's pictures come from the icon font, which is read at its first use.
    ImageAssets::iconFontFamily();
    // The page's QML and the types it imports, compiled off the GUI thread; the route's loader
    // finds them in the engine's cache while this component holds them. It belongs to the engine,
    // which may go first.
    QQmlEngine *engine = qmlEngine(this);
    const RouteDef *route = Routers::find(Routers::login);
    if (!engine || !route)
        return nullptr;
    return new QQmlComponent(engine, Routers::pageUrl(*route), QQmlComponent::Asynchronous, engine);
}

SplashLogic::SplashLogic(QObject *parent)
    : QObject(parent)
{
}

void SplashLogic::start()
{
    if (_started)
        return;
    _started = true;
    // The process-wide start-up may still run: the splash page is built before it. The late
    // start-up and the wait follow its end at once.
    Global::instance().whenInitFinished(this, [this] { run(); });
}

QCoro::Task<> SplashLogic::run()
{
    QPointer<SplashLogic> self(this);
    try {
        co_await Global::instance().lazyAuthorInit();
    } catch (const std::exception &e) {
        LogWork::writeExceptionLog(QStringLiteral("Global.lazyAuthorInit() 失败: ") + QString::fromUtf8(e.what()));
    } catch (...) {
        LogWork::writeExceptionLog(QStringLiteral("Global.lazyAuthorInit() 失败"));
    }
    // The wait runs from here; the login page is made ready to show while it lasts.
    QCoro::Task<> wait = AppClock::sleep(delayMs);
    const QPointer<QQmlComponent> loginPage = self ? self->prepareLoginPage() : nullptr;
    co_await wait;
    // The splash page leaves the stack with this replace, so "back" cannot return to it. The
    // navigator outlives the page, so the replace happens even when the page went first.
    AppNavigator::instance().replace(Routers::login);
    delete loginPage.data();
    if (self) {
        self->_finished = true;
        Q_EMIT self->finishedChanged();
    }
}
