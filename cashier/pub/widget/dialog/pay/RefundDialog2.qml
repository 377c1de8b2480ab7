import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier.SellingCore

// The refund confirmation of a scan-code payment: the payment and its amount, the reason chooser,
// cancel and confirm. Confirm hands the reason to the caller, which closes the dialog itself.
Item {
    id: root
    objectName: "refundDialog2"
    property QtObject actions: null
    property QtObject reasonState: null
    implicitWidth: ScreenScale.w(420)
    implicitHeight: Math.min(card.implicitHeight, ScreenScale.w(560))

    Rectangle {
        id: card
        anchors.fill: parent
        radius: ScreenScale.w(8)
        color: Theme.white
        implicitHeight: header.height + content.implicitHeight + footer.height + ScreenScale.w(16)

        RefundDialogHeader {
            id: header
            anchors { left: parent.left; right: parent.right; top: parent.top }
            onClosed: root.actions.trigger("close")
        }
        Flickable {
            anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: footer.top }
            contentHeight: content.implicitHeight
            clip: true
            // Anchored at the bottom: the buttons stay in sight above the keyboard.
            contentY: Math.max(0, contentHeight - height)
            Column {
                id: content
                width: parent.width
                padding: ScreenScale.w(20)
                spacing: ScreenScale.w(14)
                Text {
                    width: content.width - content.padding * 2
                    text: qsTrId("scan_pay_refund_tips3")
                    wrapMode: Text.Wrap
                    font.pixelSize: ScreenScale.w(12)
                    color: Theme.textSecondary
                }
                RefundPaymentRow {
                    width: content.width - content.padding * 2
                    paymentName: root.actions ? root.actions.texts.paymentName : ""
                    amountText: root.actions ? root.actions.texts.amountText : ""
                }
                RefundReason {
                    width: content.width - content.padding * 2
                    reasonState: root.reasonState
                }
            }
        }
        Row {
            id: footer
            anchors { right: parent.right; bottom: parent.bottom; margins: ScreenScale.w(16) }
            height: ScreenScale.w(36)
            spacing: ScreenScale.w(12)
            DialogButton {
                objectName: "refundCancel"
                width: ScreenScale.w(100)
                text: qsTrId("cancel")
                onClicked: root.actions.trigger("cancel")
            }
            DialogButton {
                objectName: "refundDetermine"
                width: ScreenScale.w(100)
                filled: true
                text: qsTrId("determine")
                onClicked: root.actions.trigger("determine")
            }
        }
    }
}
