import QtQuick
import QtQuick.Window

Window {
    id: root
    objectName: "mainWindow"
    visible: true
    visibility: Window.FullScreen
    flags: Qt.Window | Qt.FramelessWindowHint
    color: "#F5F6F7"
    title: "cashier"

    Text {
        objectName: "startText"
        anchors.centerIn: parent
        text: "cashier"
        font.family: "Noto Sans CJK SC"
        font.pixelSize: 32
    }
}
