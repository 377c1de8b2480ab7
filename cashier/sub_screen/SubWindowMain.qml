import QtQuick
import QtQuick.Window
import Cashier

// The customer-screen window. The customer screen's own view (SubWinApp) goes inside it; the
// link to the main window is `channel`, the shown values are `state`.
Window {
    id: root
    objectName: "subWindow"
    required property SubWindowChannel channel
    required property SubScreenWidgetState state
    width: 1280
    height: 720
    color: "white"
    title: ""
    flags: Qt.Window | Qt.FramelessWindowHint

    Loader {
        id: content
        objectName: "subWindowContent"
        anchors.fill: parent
        Component.onCompleted: setSource("SubWinApp.qml", { channel: root.channel, state: root.state })
    }
}
