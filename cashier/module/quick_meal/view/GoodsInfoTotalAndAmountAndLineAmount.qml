import QtQuick
import Cashier.FastFood
import Cashier.Kit

// The totals line of the pay-mode cart, right-aligned: the item count, the amount to pay, the
// struck amount before discounts (when it differs) and, below, the tax-inclusive note.
Column {
    id: totals
    objectName: "goodsInfoTotalLine"
    property QuickMealCheckoutPayState checkout: null
    spacing: ScreenScale.w(2)
    Row {
        anchors.right: parent.right
        spacing: ScreenScale.w(6)
        Text {
            objectName: "totalsCount"
            anchors.baseline: amount.baseline
            text: totals.checkout ? totals.checkout.countText : ""
            font.family: Theme.fontFamily
            font.pixelSize: ScreenScale.w(12)
            color: Theme.textSecondary
        }
        Text {
            id: amount
            objectName: "totalsPayAmount"
            text: totals.checkout ? totals.checkout.payAmountText : ""
            font.family: Theme.fontFamily
            font.pixelSize: ScreenScale.w(18)
            font.bold: true
            color: Theme.priceOrange
        }
        Text {
            objectName: "totalsOrderAmount"
            visible: text !== ""
            anchors.baseline: amount.baseline
            text: totals.checkout ? totals.checkout.orderAmountText : ""
            font.family: Theme.fontFamily
            font.pixelSize: ScreenScale.w(12)
            font.strikeout: true
            color: Theme.textHint
        }
    }
    Text {
        objectName: "totalsIncludeTax"
        visible: text !== ""
        anchors.right: parent.right
        text: totals.checkout ? totals.checkout.includeTaxLine : ""
        font.family: Theme.fontFamily
        font.pixelSize: ScreenScale.w(11)
        color: Theme.textHint
    }
}
