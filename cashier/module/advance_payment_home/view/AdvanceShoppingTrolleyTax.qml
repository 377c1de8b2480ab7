import QtQuick
import Cashier.CheckoutRows
import Cashier.Kit
import Cashier.PayFirst

// The tax row after the cart's lines: shown only when the bill carries a tax of 1 fen or more.
BillFeeDetailItem {
    id: tax
    objectName: "advanceShoppingTrolleyTax"
    property AdvanceCounterState counter: null
    visible: counter !== null && counter.taxText !== ""
    height: visible ? implicitHeight : 0
    x: ScreenScale.w(17)
    width: parent ? parent.width - 2 * ScreenScale.w(17) : 0
    title: qsTrId("tax")
    amountText: counter ? counter.taxText : ""
}
