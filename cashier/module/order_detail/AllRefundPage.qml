import QtQuick
import Cashier.Kit
import Cashier.OrderDetail

// The whole-order tab of the refund dialog: what can still be refunded, in one bordered box.
// Nothing here can be operated; the dialog's confirm button refunds the whole order.
Item {
    id: page
    objectName: "allRefundPage"
    // The refund dialog's controller of this opening.
    required property RefundDialogLogic logic

    Rectangle {
        objectName: "allRefundBox"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: ScreenScale.w(20) }
        height: ScreenScale.w(72)
        radius: ScreenScale.w(6)
        color: Theme.white
        border.width: 1
        border.color: Theme.borderStrong
        AppText {
            anchors { left: parent.left; leftMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
            text: qsTrId("remainingRefundableAmount")
            size: AppText.Emphasis
            color: Theme.textPrimary
        }
        AppText {
            objectName: "allRefundAmount"
            anchors { right: parent.right; rightMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
            text: page.logic ? page.logic.refundAmountText : ""
            textFormat: Text.PlainText
            size: AppText.LargeAmount
            font.bold: true
            color: Theme.accent
        }
    }
}
