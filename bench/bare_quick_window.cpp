// The yardstick of the program's start: a bare Qt Quick window showing one text ("cashier", or the
// first argument), which quits once its first frame is swapped. app_start_bench runs it beside the
// program; like the program's self-test it prints the moment of its first frame on the monotonic
// clock. With "--form" it shows, in place of the text, a form comparable to the program's login
// page (a gradient, a card, two tabs, three fields, a drop-down and a button) and prints the moment
// of the first frame with that card on screen, on the road the program's own mark takes.
#include "global/shown_frame_mark.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {
const char textWindow[] = "import QtQuick\n"
                          "Window { id: w; width: 1920; height: 1080; visible: true; property string shown;"
                          " Text { text: w.shown } }";

const char formWindow[] = R"(import QtQuick
import QtQuick.Controls
Window {
    width: 1920; height: 1080; visible: true
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#2F6BFF" }
            GradientStop { position: 1; color: "#9DBBFF" }
        }
    }
    Rectangle {
        objectName: "loginCard"
        anchors.centerIn: parent
        width: 640; height: column.implicitHeight + 140; radius: 14; color: "white"
        Column {
            id: column
            anchors.centerIn: parent
            width: 540; spacing: 18
            Text { anchors.horizontalCenter: parent.horizontalCenter; text: "收银系统"; font.pixelSize: 28; font.bold: true }
            TabBar {
                width: parent.width
                TabButton { text: "账号登录" }
                TabButton { text: "快捷登录" }
            }
            TextField { width: parent.width; placeholderText: "请输入门店编号" }
            Row {
                width: parent.width; spacing: 8
                ComboBox { width: 130; model: ["+86", "+852", "+853", "+886"] }
                TextField { width: parent.width - 138; placeholderText: "请输入手机号" }
            }
            TextField { width: parent.width; placeholderText: "请输入密码"; echoMode: TextInput.Password }
            Button { width: parent.width; height: 64; text: "登录" }
        }
    }
})";
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const bool form = arguments.value(1) == QStringLiteral("--form");
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(form ? formWindow : textWindow, QUrl());
    const QString text = arguments.size() > 1 ? arguments.at(1) : QStringLiteral("cashier");
    std::unique_ptr<QObject> root(form ? component.create()
                                       : component.createWithInitialProperties({{QStringLiteral("shown"), text}}));
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    if (!window) {
        for (const QQmlError &e : component.errors())
            std::fprintf(stderr, "%s\n", qPrintable(e.toString()));
        return 1;
    }
    if (form) {
        new ShownFrameMark(window, QStringLiteral("loginCard"), [] { QCoreApplication::exit(0); });
        return app.exec();
    }
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [] {
        LaunchNames::printFirstFrameMark();
        QCoreApplication::exit(0);
    }, Qt::SingleShotConnection);
    return app.exec();
}
