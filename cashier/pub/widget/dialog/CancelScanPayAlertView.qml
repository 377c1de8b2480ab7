import QtQuick
import Cashier.Kit

// The prompt while a scanned payment is pending: keep waiting, or cancel the payment.
Item {
    id: root
    objectName: "cancelScanPayAlert"
    property QtObject actions: null
    implicitWidth: ScreenScale.w(400)
    implicitHeight: ScreenScale.w(220)

    Text {
        objectName: "cancelScanPayMessage"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: buttons.top; margins: ScreenScale.w(20) }
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        text: root.actions ? root.actions.texts.message : ""
        font.pixelSize: ScreenScale.w(16)
        font.bold: true
        color: Theme.textPrimary
    }
    Row {
        id: buttons
        anchors { bottom: parent.bottom; bottomMargin: ScreenScale.w(20); horizontalCenter: parent.horizontalCenter }
        spacing: ScreenScale.w(16)
        DialogButton {
            objectName: "scanPayWait"
            width: ScreenScale.w(160)
            text: qsTrId("scan_pay_wait")
            onClicked: root.actions.trigger("wait")
        }
        DialogButton {
            objectName: "scanPayCancel"
            width: ScreenScale.w(160)
            filled: true
            text: qsTrId("scan_pay_cancel")
            onClicked: root.actions.trigger("cancel")
        }
    }
}
