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
        AppText {
            objectName: "totalsCount"
            anchors.baseline: amount.baseline
            text: totals.checkout ? totals.checkout.countText : ""
            size: AppText.Caption
            color: Theme.textSecondary
        }
        AppText {
            id: amount
            objectName: "totalsPayAmount"
            text: totals.checkout ? totals.checkout.payAmountText : ""
            size: AppText.Title
            font.bold: true
            // Greyed while the total is not read: it is the last calculated one, not the cart's.
            color: totals.checkout && totals.checkout.totalRefusal ? Theme.textHint : Theme.warningHot
        }
        AppText {
            objectName: "totalsOrderAmount"
            visible: text !== ""
            anchors.baseline: amount.baseline
            text: totals.checkout ? totals.checkout.orderAmountText : ""
            size: AppText.Caption
            font.strikeout: true
            color: Theme.textHint
        }
    }
    AppText {
        objectName: "totalsIncludeTax"
        visible: text !== ""
        anchors.right: parent.right
        text: totals.checkout ? totals.checkout.includeTaxLine : ""
        size: 11
        color: Theme.textHint
    }
}
