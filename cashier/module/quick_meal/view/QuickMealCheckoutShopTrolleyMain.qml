import QtQuick
import Cashier.FastFood
import Cashier.Kit

// The pay-mode cart column: the top bar with the member button, the cart lines, the totals line
// and the "addDish" button that returns to order mode while nothing is paid.
Rectangle {
    id: column
    objectName: "quickMealCheckoutShopTrolleyMain"
    required property QuickMealMainLogic logic
    property QuickMealCheckoutPayState checkout: null
    readonly property QtObject cart: logic.cart
    color: Theme.white

    // The cart's own top bar, as in order mode: the table, plate number or order-way hint at the
    // left and the member button at the right.
    QuickMealShopTrolleyState { id: trolley }
    QuickMealShopTrolleyTop {
        id: top
        objectName: "checkoutCartTop"
        width: column.width
        trolley: trolley
        checkout: column.checkout
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
    }

    ListView {
        id: lines
        objectName: "checkoutCartLines"
        anchors { top: top.bottom; left: parent.left; right: parent.right; bottom: totals.top; margins: ScreenScale.w(12) }
        clip: true
        spacing: ScreenScale.w(6)
        model: column.cart.lineRows
        delegate: Rectangle {
            id: row
            required property var modelData
            width: lines.width
            height: ScreenScale.w(40)
            radius: ScreenScale.w(4)
            color: Theme.surfaceLight
            AppText {
                anchors { left: parent.left; leftMargin: ScreenScale.w(8); right: num.left; verticalCenter: parent.verticalCenter }
                text: row.modelData.name
                elide: Text.ElideRight
                size: 13
                color: Theme.textPrimary
            }
            AppText {
                id: num
                anchors { right: price.left; rightMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
                text: "x" + row.modelData.num
                size: 13
                color: Theme.textSecondary
            }
            AppText {
                id: price
                anchors { right: parent.right; rightMargin: ScreenScale.w(8); verticalCenter: parent.verticalCenter }
                text: row.modelData.price
                size: 13
                font.bold: true
                color: Theme.textPrimary
            }
        }
    }

    GoodsInfoTotalAndAmountAndLineAmount {
        id: totals
        anchors { right: parent.right; rightMargin: ScreenScale.w(12); bottom: addDish.top; bottomMargin: ScreenScale.w(8) }
        checkout: column.checkout
    }

    Rectangle {
        id: addDish
        objectName: "addDishButton"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: ScreenScale.w(12) }
        height: ScreenScale.w(56)
        radius: ScreenScale.w(6)
        color: Theme.selectedFillLight
        border.width: 1
        border.color: Theme.accent
        AppText {
            anchors.centerIn: parent
            text: qsTrId("addDish")
            size: AppText.Emphasis
            font.bold: true
            color: Theme.accent
        }
        MouseArea { anchors.fill: parent; onClicked: if (column.checkout) column.checkout.addDishTapped() }
    }
}
