#include "net/token_invalid_manager.h"

#include "net/net_ui_hooks.h"

TokenInvalidManager &TokenInvalidManager::instance()
{
    static TokenInvalidManager manager;
    return manager;
}

void TokenInvalidManager::tokenInvalid(const QString &code) { _run(code); }

QCoro::Task<> TokenInvalidManager::_run(QString code)
{
    NetUiHooks &ui = NetUiHooks::instance();
    if (!ui.hasNavigationContext() || _isShowing)
        co_return;
    if (ui.currentRoute() == QLatin1String("/login"))
        co_return;
    ui.loginOutClear();
    _isShowing = true;
    const QString message = code == QLatin1String("JWT_TO") ? qtTrId("token_expired") : qtTrId("token_third_expired");
    co_await ui.showAlertDialog(message, qtTrId("dialog_iKnow"));
    _isShowing = false;
    if (NetUiHooks::instance().currentRoute() != QLatin1String("/login"))
        NetUiHooks::instance().replaceAllWith(QStringLiteral("/login"));
}
