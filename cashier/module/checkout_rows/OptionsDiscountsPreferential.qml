import QtQuick
import Cashier.CartDialogs
import Cashier.CheckoutRows
import Cashier.Kit

// The rate tab: the rate field with its discount keypad and the discount reasons.
Column {
    id: tab
    objectName: "optionsDiscountsPreferential"
    required property OptionsDiscountsPreferentialState rules

    spacing: ScreenScale.w(12)
    DiscountsPreferential {
        width: tab.width
        hint: tab.rules.text === ""
        display: tab.rules.text === "" ? qsTrId("discountHint") : tab.rules.text + "%"
    }
    MyDiscountKeyboard {
        width: tab.width
        height: ScreenScale.w(150)
        onKeyDown: (event) => tab.rules.keyDown(event)
    }
    DiscountsReason {
        objectName: "discountsRateReason"
        width: tab.width
        title: qsTrId("discountsReason")
        reason: tab.rules.reason
        reasons: tab.rules.reasons
        onReasonChosen: (text) => tab.rules.updateReason(text)
    }
}
