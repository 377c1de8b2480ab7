import QtQuick
import QtQuick.Window
import Cashier

// The customer-screen window. The customer screen's own view (SubWinApp) goes inside it and reads
// the link to the main window from `channel`.
Window {
    id: root
    objectName: "subWindow"
    required property SubWindowChannel channel
    width: 1280
    height: 720
    color: "black"
    title: ""
    flags: Qt.Window | Qt.FramelessWindowHint

    Loader {
        id: content
        objectName: "subWindowContent"
        anchors.fill: parent
        Component.onCompleted: setSource("SubWinApp.qml", { channel: root.channel })
    }
}
