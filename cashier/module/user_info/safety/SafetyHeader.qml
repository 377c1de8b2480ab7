import QtQuick
import Cashier.Kit

// The blue header of the system views: the back arrow and the title; a tap anywhere on it goes
// back.
Rectangle {
    id: header
    property string key: ""
    signal back()
    height: ScreenScale.w(56)
    color: Theme.accentDeep
    MouseArea { anchors.fill: parent; onClicked: header.back() }
    Row {
        anchors { left: parent.left; leftMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
        spacing: ScreenScale.w(6)
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "assets/images/return_icon.png"
            tint: Theme.white
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId(header.key)
            size: 17
            font.bold: true
            color: Theme.white
        }
    }
}
