import QtQuick
import Cashier.Kit

// The empty face of a server list.
Item {
    id: root
    objectName: "emptyView"
    signal refresh()
    Column {
        anchors.centerIn: parent
        spacing: ScreenScale.w(10)
        AppIcon {
            objectName: "emptyIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            name: "assets/images/state_view_empty.png"
            size: 72
        }
        Text {
            objectName: "emptyText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("dish_menu_empty_tips")
            font.pixelSize: ScreenScale.w(16)
            font.bold: true
            color: Theme.textPrimary
        }
        DialogButton {
            objectName: "emptyRefresh"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("refresh")
            onClicked: root.refresh()
        }
    }
}
