import QtQuick
import Cashier.Kit
import Cashier.PayFirst

// The count and totals under the bill list: the number of goods, the amount receivable and, when
// it differs, the amount before discounts struck through; the tax-included line below.
Column {
    id: info
    objectName: "accountsOrderInvoicingInfo"
    property AdvanceCounterState counter: null
    visible: counter !== null && counter.hasBill
    Row {
        anchors.right: parent.right
        anchors.rightMargin: ScreenScale.w(12)
        spacing: ScreenScale.w(6)
        AppText {
            objectName: "invoicingCount"
            anchors.baseline: amount.baseline
            text: info.counter ? info.counter.countText : ""
            size: 11
            color: Theme.textHint
        }
        AppText {
            id: amount
            objectName: "invoicingAmount"
            text: info.counter ? info.counter.invoicingAmountText : ""
            size: AppText.Title
            font.bold: true
            color: Theme.negative
        }
        AppText {
            objectName: "invoicingOrderAmount"
            visible: text !== ""
            anchors.baseline: amount.baseline
            text: info.counter ? info.counter.invoicingOrderAmountText : ""
            size: 11
            font.strikeout: true
            color: Theme.textHint
        }
    }
    AppText {
        objectName: "invoicingIncludeTax"
        visible: text !== ""
        anchors.right: parent.right
        anchors.rightMargin: ScreenScale.w(12)
        text: info.counter ? info.counter.includeTaxLine : ""
        size: 11
        color: Theme.textHint
    }
}
