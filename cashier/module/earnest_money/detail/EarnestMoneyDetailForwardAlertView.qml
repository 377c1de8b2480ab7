import QtQuick
import Cashier.Kit
import Cashier.EarnestMoney

// The transfer of the selected deposit's whole balance into the shop's income, with what it means
// for the balance and the statistics.
Item {
    id: view
    objectName: "earnestMoneyDetailForward"
    // The records whose selected deposit's balance is transferred.
    required property EarnestMoneyDetailViewModel pageLogic
    // Wider where a button's name (in some languages) does not fit half of it.
    implicitWidth: Math.max(ScreenScale.w(428), 2 * Math.max(noButton.implicitWidth, confirmButton.implicitWidth) + ScreenScale.w(64))
    implicitHeight: column.implicitHeight

    EarnestMoneyDetailForwardAlertState { id: forward; viewModel: view.pageLogic }

    Rectangle { anchors.fill: parent; radius: ScreenScale.w(8); color: Theme.white }
    Column {
        id: column
        width: parent.width
        topPadding: ScreenScale.w(32)
        spacing: ScreenScale.w(16)
        AppText {
            objectName: "earnestMoneyDetailForwardAmount"
            x: ScreenScale.w(24)
            width: parent.width - ScreenScale.w(48)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: forward.amountContent
            size: AppText.Title
            font.bold: true
            color: Theme.textDark
        }
        AppText {
            objectName: "earnestMoneyDetailForwardContent"
            x: ScreenScale.w(24)
            width: parent.width - ScreenScale.w(48)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            lineHeight: 1.2
            text: forward.content
            size: AppText.Body
            color: Theme.textHint
        }
        Item { width: 1; height: ScreenScale.w(8) }
        Row {
            x: ScreenScale.w(24)
            width: parent.width - ScreenScale.w(48)
            spacing: ScreenScale.w(16)
            DialogButton {
                id: noButton
                objectName: "earnestMoneyDetailForwardNo"
                // Not while the transfer is on its way: Esc leaves the answer to come.
                dialogCancel: !forward.busy
                width: (parent.width - parent.spacing) / 2
                text: qsTrId("earnest_money_detail_list_detail_alert_forward_no_title")
                onClicked: Dialogs.closeSelf(view)
            }
            DialogButton {
                id: confirmButton
                objectName: "earnestMoneyDetailForwardConfirm"
                width: (parent.width - parent.spacing) / 2
                filled: true
                enabled: !forward.busy
                text: qsTrId("earnest_money_detail_list_detail_alert_forward_confirm_title")
                onClicked: forward.confirm(view)
            }
        }
        Item { width: 1; height: ScreenScale.w(8) }
    }
}
