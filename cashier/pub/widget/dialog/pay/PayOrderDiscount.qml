import QtQuick
import Cashier.Kit
import Cashier.SellingCore

// The whole-order rate: typed or picked from the presets, applied to the open checkout.
PayOrderDiscountView {
    id: dialog
    objectName: "payOrderDiscount"
    required property bool isFromQuickMeal
    readonly property alias discountLogic: discount

    PayOrderDiscountState { id: discount; isFromQuickMeal: dialog.isFromQuickMeal }
    logic: discount
    title: qsTrId("orderDiscount")
    display: (discount.discountText !== "" ? discount.discountText : qsTrId("discountHint")) + " %"
    reasonLabel: qsTrId("discount")
    keypad: Component {
        MyDiscountKeyboard { onKeyDown: (event) => discount.handleKey(event.key, event.isPreset) }
    }
    onDetermine: discount.determine(dialog)
}
