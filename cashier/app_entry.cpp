// The rest of the program, loaded by its first stage (launch/launcher.h) after the splash's first
// frame.
#include "global/app_start.h"
#include "launch/launcher.h"

#include <QGuiApplication>
#include <QQmlEngineExtensionPlugin>

#include <type_traits>

Q_IMPORT_QML_PLUGIN(CashierPlugin)

extern "C" Q_DECL_EXPORT int cashier_app_run(QGuiApplication *app, QWindow *splash)
{
    static_assert(std::is_same_v<decltype(&cashier_app_run), Launcher::AppEntry>);
    return AppStart::runProcess(*app, splash);
}
