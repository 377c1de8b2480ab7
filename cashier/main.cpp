#include "global/app_start.h"

#include <QGuiApplication>
#include <QQmlEngineExtensionPlugin>

Q_IMPORT_QML_PLUGIN(CashierPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    return AppStart::runProcess(app);
}
