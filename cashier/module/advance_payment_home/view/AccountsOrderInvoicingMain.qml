import QtQuick
import Cashier.Kit
import Cashier.PayFirst

// The left column of the counter's paying view: the order's title row, the cart's lines, the
// totals and the "addDish" button back to the ordering view.
Item {
    id: main
    objectName: "accountsOrderInvoicingMain"
    property AdvanceCounterState counter: null

    AccountsOrderListTitle {
        id: title
        width: parent.width
        counter: main.counter
    }
    Rectangle { id: divider; y: title.height; width: parent.width; height: 1; color: Theme.divider }
    AdvanceShoppingTrolleyGoodsList {
        y: divider.y + 1
        width: parent.width
        height: bottom.y - y
        counter: main.counter
    }
    Column {
        id: bottom
        anchors.bottom: parent.bottom
        width: parent.width
        spacing: ScreenScale.w(8)
        Rectangle { width: parent.width; height: 1; color: Theme.divider }
        AccountsOrderInvoicingInfo {
            width: parent.width
            counter: main.counter
        }
        Rectangle {
            objectName: "addDishButton"
            visible: main.counter !== null && main.counter.hasBill
            x: ScreenScale.w(12)
            width: parent.width - ScreenScale.w(24)
            height: ScreenScale.w(44)
            radius: ScreenScale.w(6)
            color: Theme.accentTint
            border.color: Theme.accent
            AppText {
                anchors.centerIn: parent
                text: qsTrId("addDish")
                size: 15
                color: Theme.accent
            }
            MouseArea { anchors.fill: parent; onClicked: main.counter.addDishTapped() }
        }
        Item { width: 1; height: ScreenScale.w(4) }
    }
}
