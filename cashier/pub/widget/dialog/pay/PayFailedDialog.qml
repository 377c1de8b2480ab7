import QtQuick
import Cashier.Kit
import Cashier.SellingCore

// The payment failed: the reason, and a button that closes the dialog (reloading the dine-in bill
// first when the failure asks for it).
Item {
    id: dialog
    objectName: "payFailedDialog"
    required property string reason
    required property bool isRefresh

    implicitWidth: ScreenScale.w(400)
    implicitHeight: column.implicitHeight + ScreenScale.w(60)

    PayFailedDialogState { id: failedState }

    DialogCloseMark {
        objectName: "payFailedClose"
        anchors { right: parent.right; top: parent.top; margins: ScreenScale.w(16) }
        size: 18
        onTapped: Dialogs.closeSelf(dialog)
    }
    Column {
        id: column
        anchors { top: parent.top; topMargin: ScreenScale.w(36); horizontalCenter: parent.horizontalCenter }
        width: parent.width - ScreenScale.w(48)
        spacing: ScreenScale.w(10)
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "assets/images/icon_payment_failed.png"
            size: 80
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("payFailed")
            font.pixelSize: ScreenScale.w(17)
            font.bold: true
            color: Theme.textDark
        }
        Text {
            objectName: "payFailedReason"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTrId("label_value").arg(qsTrId("failedReason")).arg(failedState.reasonText(dialog.reason, dialog.isRefresh))
            font.pixelSize: ScreenScale.w(14)
            color: Theme.textSecondary
        }
        Item { width: 1; height: ScreenScale.w(8) }
        DialogButton {
            objectName: "payFailedIKnow"
            anchors.horizontalCenter: parent.horizontalCenter
            width: ScreenScale.w(200)
            filled: true
            text: qsTrId("dialog_iKnow")
            onClicked: failedState.acknowledge(dialog, dialog.isRefresh)
        }
    }
}
