import QtQuick
import Cashier.Kit

// The confirmation that deletes a held order.
Rectangle {
    id: root
    objectName: "deleteOrderAlert"
    property QtObject actions: null
    implicitWidth: ScreenScale.w(300)
    implicitHeight: ScreenScale.w(140)
    radius: ScreenScale.w(8)
    color: Theme.white
    border.color: Theme.black10
    Column {
        anchors.centerIn: parent
        spacing: ScreenScale.w(20)
        Text {
            objectName: "deleteOrderTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("confirmDelete")
            font.pixelSize: ScreenScale.w(16)
            font.bold: true
            color: Theme.textPrimary
        }
        Row {
            spacing: ScreenScale.w(12)
            DialogButton {
                objectName: "deleteOrderCancel"
                width: ScreenScale.w(110)
                text: qsTrId("cancel")
                onClicked: root.actions.trigger("cancel")
            }
            DialogButton {
                objectName: "deleteOrderConfirm"
                width: ScreenScale.w(110)
                filled: true
                text: qsTrId("determine")
                onClicked: root.actions.trigger("confirm")
            }
        }
    }
}
