import QtQuick
import Cashier.SellingCore

// The pay-status wait of the dine-in checkout.
WaitPaymentView {
    id: dialog
    objectName: "afterWaitPaymentDialog"
    property string busiOrderId: ""
    property string paymentName: ""
    property string requestPayId: ""
    property var payId
    property var index
    property var amount

    model: "afterPay"
    inputs: ({ amount: dialog.amount, busiOrderId: dialog.busiOrderId, paymentName: dialog.paymentName,
               requestPayId: dialog.requestPayId, payId: dialog.payId, index: dialog.index })
}
