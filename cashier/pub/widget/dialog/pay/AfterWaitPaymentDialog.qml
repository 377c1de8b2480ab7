import QtQuick
import Cashier.SellingCore

// The pay-status wait of the dine-in checkout.
WaitPaymentView {
    id: dialog
    objectName: "afterWaitPaymentDialog"
    required property string busiOrderId
    required property string paymentName
    required property string requestPayId
    required property var payId
    required property var index
    required property var amount

    model: "afterPay"
    inputs: ({ amount: dialog.amount, busiOrderId: dialog.busiOrderId, paymentName: dialog.paymentName,
               requestPayId: dialog.requestPayId, payId: dialog.payId, index: dialog.index })
}
