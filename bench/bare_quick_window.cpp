// The yardstick of the program's start: a bare Qt Quick window showing one text ("cashier", or the
// first argument), which quits once its first frame is swapped. app_start_bench runs it beside the
// program; like the program's self-test it prints the moment of its first frame on the monotonic
// clock.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <chrono>
#include <cstdio>
#include <memory>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nWindow { id: w; width: 1920; height: 1080; visible: true; property string shown;"
                      " Text { text: w.shown } }",
                      QUrl());
    const QStringList arguments = app.arguments();
    const QString text = arguments.size() > 1 ? arguments.at(1) : QStringLiteral("cashier");
    std::unique_ptr<QObject> root(component.createWithInitialProperties({{QStringLiteral("shown"), text}}));
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    if (!window)
        return 1;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [] {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("self-test: first frame at %lld ns\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }, Qt::SingleShotConnection);
    return app.exec();
}
