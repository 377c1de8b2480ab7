import QtQuick
import QtQuick.Window
import Cashier.Kit
import Cashier

// The customer-screen window. The customer screen's own view (SubWinApp) goes inside it; the
// link to the main window is `channel`, the shown values are `subState`.
Window {
    id: root
    objectName: "subWindow"
    required property SubWindowChannel channel
    required property SubScreenWidgetState subState
    width: 1280
    height: 720
    color: Theme.white
    title: ""
    flags: Qt.Window | Qt.FramelessWindowHint

    Loader {
        id: content
        objectName: "subWindowContent"
        anchors.fill: parent
        Component.onCompleted: setSource("SubWinApp.qml", { channel: root.channel, subState: root.subState })
    }
}
