import QtQuick
import Cashier.Kit

// The notice of an order the server refused with an order-check code. Esc and the back key do what
// its one button does: the notice acknowledged (the cart refreshed where it asks for it).
Item {
    id: root
    objectName: "submitOrderAbnormalTip"
    required property QtObject logic
    implicitWidth: ScreenScale.w(400)
    implicitHeight: column.implicitHeight + ScreenScale.w(40)
    Column {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: ScreenScale.w(20) }
        spacing: ScreenScale.w(16)
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("dialog_payFail")
            font.pixelSize: ScreenScale.w(17)
            font.bold: true
            color: Theme.textDark
        }
        Text {
            objectName: "submitOrderAbnormalMessage"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.logic ? root.logic.message : ""
            font.pixelSize: ScreenScale.w(15)
            color: Theme.textPrimary
        }
        DialogButton {
            objectName: "submitOrderAbnormalButton"
            width: parent.width
            dialogCancel: true
            enabled: root.logic && !root.logic.busy
            text: qsTrId("dialog_iUnderstand")
            onClicked: root.logic.acknowledge()
        }
    }
}
