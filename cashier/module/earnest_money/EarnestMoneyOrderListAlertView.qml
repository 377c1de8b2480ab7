import QtQuick
import Cashier.Kit
import Cashier.EarnestMoney

// The deposits the search found: one card each; a tap picks that deposit. Up to three cards show
// whole, a fourth makes the list scroll in a dialog of fixed height.
Item {
    id: view
    objectName: "earnestMoneyOrderList"
    required property int cardCount
    readonly property int _shown: Math.max(deposits.cards.length, cardCount)
    implicitWidth: ScreenScale.w(560)
    implicitHeight: ScreenScale.w(_shown > 3 ? 545 : 46 + 195 * Math.max(_shown, 1) + 11)

    EarnestMoneyDialogState { id: deposits }

    Rectangle { anchors.fill: parent; radius: ScreenScale.w(8); color: Theme.white }
    EarnestMoneyDialogHeader {
        id: header
        namePrefix: "earnestMoneyOrderList"
        title: qsTrId("earnest_money_consumption_order_list_title")
        onCloseTapped: Dialogs.closeSelf(view)
    }
    AppText {
        objectName: "earnestMoneyOrderListEmpty"
        visible: deposits.cards.length === 0
        anchors { top: header.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: qsTrId("noData")
        size: 15
        color: Theme.textHint
    }
    ListView {
        id: list
        objectName: "earnestMoneyOrderListCards"
        anchors { top: header.bottom; bottom: parent.bottom; left: parent.left; right: parent.right
                  bottomMargin: ScreenScale.w(11) }
        clip: true
        interactive: contentHeight > height + 1
        model: deposits.cards
        delegate: Item {
            id: slot
            required property var modelData
            required property int index
            width: list.width
            height: ScreenScale.w(195)
            EarnestMoneyDepositCard {
                objectName: "earnestMoneyOrderListCard" + slot.index
                anchors { fill: parent; leftMargin: ScreenScale.w(20); rightMargin: ScreenScale.w(20)
                          topMargin: ScreenScale.w(6); bottomMargin: ScreenScale.w(6) }
                card: slot.modelData
                dialogState: deposits
                TapHandler { onTapped: deposits.pick(view, slot.index) }
            }
        }
    }
}
