import QtQuick
import Cashier.SellingCore

// The pay-status wait of the pay-first counter and the fast-food screen.
WaitPaymentView {
    id: dialog
    objectName: "advanceWaitPaymentDialog"
    required property real amount
    required property string busiOrderId
    required property string paymentName
    required property string requestPayId
    required property var payId
    required property var index
    required property bool isFromQuickMeal

    model: "advancePay"
    inputs: ({ amount: dialog.amount, busiOrderId: dialog.busiOrderId, paymentName: dialog.paymentName,
               requestPayId: dialog.requestPayId, payId: dialog.payId, index: dialog.index,
               isFromQuickMeal: dialog.isFromQuickMeal })
}
