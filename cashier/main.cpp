#include "global/plugin_registrant.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickWindow>
#include <QTimer>

Q_IMPORT_QML_PLUGIN(CashierPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("cashier"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CASHIER_VERSION));
    const bool selfTest = app.arguments().contains(QStringLiteral("--self-test"));

    QStringList pluginErrors;
    PluginRegistrant::registerPlugins(QCoreApplication::applicationDirPath(), &pluginErrors);
    for (const QString &e : pluginErrors)
        qWarning("plugin: %s", qPrintable(e));

    QQmlApplicationEngine engine;
    bool loaded = false;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &app,
                     [&loaded](QObject *obj, const QUrl &) { loaded = obj != nullptr; });
    engine.load(QUrl(QStringLiteral("qrc:/Cashier/qml/Main.qml")));
    if (!loaded || engine.rootObjects().isEmpty())
        return 1;
    if (selfTest) {
        QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    }
    return app.exec();
}
