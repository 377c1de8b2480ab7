import QtQuick
import Cashier.Kit
import Cashier.SellingCore

// The result of a scan-code payment refund.
Item {
    id: root
    objectName: "refundSuccessDialog"
    property QtObject actions: null
    implicitWidth: ScreenScale.w(420)
    implicitHeight: column.implicitHeight + header.height + button.height + ScreenScale.w(24)

    Rectangle {
        anchors.fill: parent
        radius: ScreenScale.w(8)
        color: Theme.white
    }
    RefundDialogHeader {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        onClosed: root.actions.trigger("close")
    }
    Column {
        id: column
        anchors { left: parent.left; right: parent.right; top: header.bottom }
        padding: ScreenScale.w(20)
        spacing: ScreenScale.w(14)
        Text {
            width: column.width - column.padding * 2
            text: qsTrId("scan_pay_refund_tips4")
            wrapMode: Text.Wrap
            font.pixelSize: ScreenScale.w(12)
            color: Theme.textSecondary
        }
        RefundPaymentRow {
            width: column.width - column.padding * 2
            paymentName: root.actions ? root.actions.texts.paymentName : ""
            amountText: root.actions ? root.actions.texts.amountText : ""
        }
        Text {
            objectName: "refundResult"
            text: qsTrId("scan_pay_refund_success")
            font.pixelSize: ScreenScale.w(14)
            font.bold: true
            color: Theme.positiveGrass
        }
    }
    DialogButton {
        id: button
        objectName: "refundIKnow"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: ScreenScale.w(12) }
        height: ScreenScale.w(40)
        filled: true
        text: qsTrId("dialog_iKnow")
        onClicked: root.actions.trigger("close")
    }
}
