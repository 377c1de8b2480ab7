import QtQuick
import Cashier.Kit
import Cashier.EarnestMoney

// What is known of a deposit used on the bill: its card (the balance is the entry's own), and
// nothing to do but close it.
Item {
    id: view
    objectName: "earnestMoneyConsumptionInfo"
    // The deposit's card (EarnestMoneyCard::of of the bill's entry).
    required property var deposit
    implicitWidth: ScreenScale.w(560)
    implicitHeight: column.implicitHeight

    EarnestMoneyDialogState { id: deposits }

    Rectangle { anchors.fill: parent; radius: ScreenScale.w(8); color: Theme.white }
    Column {
        id: column
        width: parent.width
        EarnestMoneyDialogHeader {
            namePrefix: "earnestMoneyConsumptionInfo"
            title: qsTrId("earnest_money_consumption_order_info_title")
            onCloseTapped: Dialogs.closeSelf(view)
        }
        Item { width: 1; height: ScreenScale.w(20) }
        EarnestMoneyDepositCard {
            objectName: "earnestMoneyConsumptionInfoCard"
            x: ScreenScale.w(20)
            width: parent.width - ScreenScale.w(40)
            height: ScreenScale.w(183)
            card: view.deposit
            dialogState: deposits
        }
        Item { width: 1; height: ScreenScale.w(20) }
    }
}
