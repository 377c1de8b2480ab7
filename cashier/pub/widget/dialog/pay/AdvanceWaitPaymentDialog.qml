import QtQuick
import Cashier.SellingCore

// The pay-status wait of the pay-first counter and the fast-food screen.
WaitPaymentView {
    id: dialog
    objectName: "advanceWaitPaymentDialog"
    property var amount
    property string busiOrderId: ""
    property string paymentName: ""
    property string requestPayId: ""
    property var payId
    property var index
    property bool isFromQuickMeal: false

    model: "advancePay"
    inputs: ({ amount: dialog.amount, busiOrderId: dialog.busiOrderId, paymentName: dialog.paymentName,
               requestPayId: dialog.requestPayId, payId: dialog.payId, index: dialog.index,
               isFromQuickMeal: dialog.isFromQuickMeal })
}
