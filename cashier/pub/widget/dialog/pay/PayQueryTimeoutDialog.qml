import QtQuick
import Cashier.Kit
import Cashier.SellingCore

// A pay-status wait ran out of time: query again, cancel the payment on the server, or close and
// leave it pending.
Item {
    id: dialog
    objectName: "payQueryTimeoutDialog"
    required property string busiOrderId
    required property string model
    required property var index
    required property var payId
    required property string paymentName
    required property string requestPayId
    required property var amount
    required property bool isFromQuickMeal
    readonly property alias timeoutLogic: timeoutState

    // Wide enough for both buttons' labels on one line each.
    implicitWidth: Math.max(ScreenScale.w(400), buttons.implicitWidth + ScreenScale.w(48))
    implicitHeight: column.implicitHeight + ScreenScale.w(60)

    PayQueryTimeoutDialogState { id: timeoutState }
    Component.onCompleted: timeoutState.start(dialog, {
        busiOrderId: dialog.busiOrderId, model: dialog.model, index: dialog.index, payId: dialog.payId,
        paymentName: dialog.paymentName, requestPayId: dialog.requestPayId, amount: dialog.amount,
        isFromQuickMeal: dialog.isFromQuickMeal })

    DialogCloseMark {
        objectName: "payQueryTimeoutClose"
        anchors { right: parent.right; top: parent.top; margins: ScreenScale.w(16) }
        size: 18
        onTapped: timeoutState.closeDialog()
    }
    Column {
        id: column
        anchors { top: parent.top; topMargin: ScreenScale.w(36); horizontalCenter: parent.horizontalCenter }
        width: parent.width - ScreenScale.w(48)
        spacing: ScreenScale.w(10)
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "assets/images/icon_query_timeout.png"
            size: 96
        }
        Text {
            objectName: "payQueryTimeoutText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTrId("payResultTimeOut") + ", "
            font.pixelSize: ScreenScale.w(16)
            font.bold: true
            color: Theme.textDark
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTrId("continueQueryPayResult") + ","
            font.pixelSize: ScreenScale.w(14)
            color: Theme.textSecondary
        }
        Item { width: 1; height: ScreenScale.w(8) }
        Row {
            id: buttons
            // The two buttons share one width, that of the longer label.
            readonly property real buttonWidth: Math.max(ScreenScale.w(150), cancelPayButton.implicitWidth, continueButton.implicitWidth)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: ScreenScale.w(16)
            DialogButton {
                id: cancelPayButton
                objectName: "payQueryTimeoutCancelPay"
                width: buttons.buttonWidth
                enabled: !timeoutState.busy
                text: qsTrId("cancelPay")
                onClicked: timeoutState.cancelPay()
            }
            DialogButton {
                id: continueButton
                objectName: "payQueryTimeoutContinue"
                width: buttons.buttonWidth
                filled: true
                enabled: !timeoutState.busy
                text: qsTrId("continueQuery")
                onClicked: timeoutState.continueQuery()
            }
        }
    }
}
