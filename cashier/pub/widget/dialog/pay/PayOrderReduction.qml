import QtQuick
import Cashier.Kit
import Cashier.SellingCore

// The whole-order reduction, at most the amount still due, applied to the open checkout.
PayOrderDiscountView {
    id: dialog
    objectName: "payOrderReduction"
    required property real remainAmount
    required property bool isFromQuickMeal
    readonly property alias reductionLogic: reduction

    PayOrderReductionState {
        id: reduction
        remainAmount: dialog.remainAmount
        isFromQuickMeal: dialog.isFromQuickMeal
    }
    logic: reduction
    title: qsTrId("orderReduction")
    display: reduction.amountText !== "" ? CurrencySymbol.run(CurrencySymbol.symbol + reduction.amountText)
                                       : CurrencySymbol.symbol + qsTrId("reductionHint")
    reasonLabel: qsTrId("reduction")
    keypad: Component {
        MyReductionKeyboard { onKeyDown: (event) => reduction.handleKey(event.key) }
    }
    onDetermine: reduction.determine(dialog)
}
