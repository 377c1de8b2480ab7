import QtQuick
import Cashier.Kit
import Cashier.EarnestMoney

// The confirmation of the picked deposit's use: what this order takes from it, its card, and the
// button that binds it to the order (or, where the checkout binds, just confirms).
Item {
    id: view
    objectName: "earnestMoneyConsumption"
    required property string busiOrderId
    required property bool isQuickMeal
    // Fen still due on the order.
    required property real remain
    implicitWidth: ScreenScale.w(560)
    implicitHeight: column.implicitHeight

    EarnestMoneyDialogState { id: deposits }

    Rectangle { anchors.fill: parent; radius: ScreenScale.w(8); color: Theme.white }
    Column {
        id: column
        width: parent.width
        EarnestMoneyDialogHeader {
            namePrefix: "earnestMoneyConsumption"
            title: qsTrId("earnest_money_consumption_confirm_title")
            onCloseTapped: Dialogs.closeSelf(view)
        }
        AppText {
            objectName: "earnestMoneyConsumptionAmount"
            width: parent.width
            topPadding: ScreenScale.w(22)
            bottomPadding: ScreenScale.w(18)
            horizontalAlignment: Text.AlignHCenter
            text: deposits.consumedText(Number(view.remain))
            size: 34
            font.bold: true
            color: Theme.textDark
        }
        EarnestMoneyDepositCard {
            anchors.left: parent.left
            anchors.leftMargin: ScreenScale.w(20)
            width: parent.width - ScreenScale.w(40)
            height: ScreenScale.w(183)
            card: deposits.pickedCard
            dialogState: deposits
        }
        Item { width: 1; height: ScreenScale.w(20) }
        DialogButton {
            objectName: "earnestMoneyConsumptionConfirm"
            anchors.left: parent.left
            anchors.leftMargin: ScreenScale.w(20)
            width: parent.width - ScreenScale.w(40)
            filled: true
            enabled: !deposits.binding
            text: qsTrId("earnest_money_consumption_confirm_title")
            onClicked: deposits.confirm(view, view.busiOrderId, view.isQuickMeal)
        }
        Item { width: 1; height: ScreenScale.w(20) }
    }
}
