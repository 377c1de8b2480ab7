#include "global/common_logic.h"

#include "pub/widget/navigation/controller_registry.h"
#include "global/sub_screen_senders.h"
#include "global/window_setup.h"
#include "pub/log/log_work.h"
#include "pub/manager/common_data_manager.h"

#include <QCoreApplication>
#include <QPointer>

CommonLogic::WindowSteps CommonLogic::programWindowSteps()
{
    WindowSteps steps;
    // The main window's set-up intercepts every close request (WindowSetup::prepareMainWindow).
    steps.isPreventClose = [] { return true; };
    // The customer screen goes first: its process has ended before the main window closes.
    steps.closeSubScreen = []() -> QCoro::Task<> { co_await sub_screen::closeSubScreen(); };
    // Leaving the event loop closes the root view's window and the engine destroys it.
    steps.closeAndDestroy = [] { QCoreApplication::exit(0); };
    return steps;
}

CommonLogic::CommonLogic(QObject *parent) : CommonLogic(programWindowSteps(), parent) {}

CommonLogic::CommonLogic(WindowSteps steps, QObject *parent) : QObject(parent), _steps(std::move(steps))
{
    onInit();
}

CommonLogic::~CommonLogic() { onClose(); }

void CommonLogic::onInit()
{
    if (_listening)
        return;
    _listening = true;
    QPointer<CommonLogic> self(this);
    WindowSetup::setCloseHandler([self] {
        if (self)
            self->onWindowClose();
    });
}

void CommonLogic::onClose()
{
    if (!_listening)
        return;
    _listening = false;
    WindowSetup::setCloseHandler({});
}

QCoro::Task<> CommonLogic::onWindowClose()
{
    // The steps are copied: the controller may be gone when the customer screen has closed.
    const WindowSteps steps = _steps;
    if (steps.isPreventClose && steps.isPreventClose() && steps.closeSubScreen)
        co_await steps.closeSubScreen();
    if (steps.closeAndDestroy)
        steps.closeAndDestroy();
}

void CommonLogic::didHaveMemoryPressure()
{
    if (CommonDataManager::instance().isLogin())
        LogWork::writeLog(QStringLiteral("didHaveMemoryPressure"), LogErrorType::routeInfo);
}

void CommonLogic::registerType()
{
    ControllerRegistry::registerFactory(QStringLiteral("CommonLogic"), [] { return new CommonLogic(); });
}

void ListCountryCodeLogic::registerType()
{
    ControllerRegistry::registerFactory(QStringLiteral("ListCountryCodeLogic"), [] { return new ListCountryCodeLogic(); });
}

#include "moc_common_logic.cpp"
