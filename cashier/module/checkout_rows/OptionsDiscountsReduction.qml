import QtQuick
import Cashier.CartDialogs
import Cashier.CheckoutRows
import Cashier.Kit

// The amount tab: the amount field with its reduction keypad and the reduction reasons.
Column {
    id: tab
    objectName: "optionsDiscountsReduction"
    required property OptionsDiscountsReductionState rules

    spacing: ScreenScale.w(12)
    DiscountsPreferential {
        width: tab.width
        hint: tab.rules.text === ""
        display: tab.rules.text === "" ? qsTrId("reductionHint") : tab.rules.display
    }
    MyReductionKeyboard {
        width: tab.width
        height: ScreenScale.w(150)
        onKeyDown: (event) => tab.rules.keyDown(event)
    }
    DiscountsReason {
        objectName: "discountsReductionReason"
        width: tab.width
        title: qsTrId("reductionReason")
        reason: tab.rules.reason
        reasons: tab.rules.reasons
        onReasonChosen: (text) => tab.rules.updateReason(text)
    }
}
