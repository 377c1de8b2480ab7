import QtQuick
import Cashier.Kit
import Cashier.EarnestMoney

// The cash confirmation of a deposit: "have you received <method> <amount>?", cancel and confirm.
// Confirm closes it with true; cancel and the cross close it without a value.
Item {
    id: view
    objectName: "receiveEarnestMoneyConfirmDialog"
    // The deposit in fen.
    required property real amount
    required property string paymentName
    implicitWidth: ScreenScale.w(428)
    implicitHeight: column.implicitHeight

    ReceiveEarnestMoneyConfirmTexts { id: texts; amount: view.amount; paymentName: view.paymentName }

    Column {
        id: column
        width: parent.width
        EarnestMoneyDialogHeader {
            namePrefix: "receiveEarnestMoneyConfirm"
            title: qsTrId("earnest_money_dialog_confirm_title")
            onCloseTapped: Dialogs.closeSelf(view)
        }
        AppText {
            objectName: "receiveEarnestMoneyConfirmContent"
            width: parent.width
            topPadding: ScreenScale.w(36)
            bottomPadding: ScreenScale.w(36)
            leftPadding: ScreenScale.w(24)
            rightPadding: ScreenScale.w(24)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: texts.content
            size: 22
            font.bold: true
            color: Theme.textDark
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: ScreenScale.w(16)
            bottomPadding: ScreenScale.w(20)
            DialogButton {
                objectName: "receiveEarnestMoneyConfirmCancel"
                width: ScreenScale.w(180)
                text: qsTrId("earnest_money_dialog_cancel_btn_title")
                onClicked: Dialogs.closeSelf(view)
            }
            DialogButton {
                objectName: "receiveEarnestMoneyConfirmOk"
                width: ScreenScale.w(180)
                filled: true
                text: qsTrId("earnest_money_dialog_confirm_btn_title")
                onClicked: Dialogs.closeSelf(view, true)
            }
        }
    }
}
