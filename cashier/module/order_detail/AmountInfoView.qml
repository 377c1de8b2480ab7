import QtQuick
import Cashier.Kit
import Cashier.OrderDetail

// The amounts of the shown order, each foldable into its lines: the order amount, its discounts,
// what the customer owed and paid (the payments), the payment discounts, the refunds and the
// revenue. Amounts are counts of the minor unit.
Column {
    id: view
    objectName: "orderDetailAmountInfo"
    property var detail: ({})
    // A detail that went away while the pane closes reads as none.
    readonly property var d: detail || ({})
    width: parent ? parent.width : 0
    OrderDetailSectionTitle { text: qsTrId("AmountInfo") }
    Rectangle { width: parent.width; height: 1; color: Theme.divider }
    Item { width: 1; height: ScreenScale.w(4) }
    OrderDetailAmountItem {
        objectName: "orderDetailAmount_orderAmount"
        title: qsTrId("totalOrderAmount")
        amount: OrderDetailTexts.minorAmount(view.d.orderAmount)
        list: view.d.feeList
    }
    OrderDetailAmountItem {
        objectName: "orderDetailAmount_discount"
        title: qsTrId("orderDiscountAmount")
        amount: OrderDetailTexts.minorAmount(view.d.orderDiscountAmount)
        list: view.d.discountList
        isMinus: true
    }
    OrderDetailAmountItem {
        objectName: "orderDetailAmount_payable"
        title: qsTrId("customerPayableAmount")
        amount: OrderDetailTexts.minorAmount(view.d.totalAmount)
        list: view.d.totalAmountList
    }
    OrderDetailPayTypeItem {
        objectName: "orderDetailAmount_paid"
        title: qsTrId("customerActualPaymentAmount")
        amount: OrderDetailTexts.minorAmount(view.d.totalAmount)
        list: view.d.paymentNameVoList
    }
    OrderDetailAmountItem {
        objectName: "orderDetailAmount_payDiscount"
        title: qsTrId("paymentDiscountAmount")
        amount: OrderDetailTexts.minorAmount(view.d.payDiscountAmount)
        list: view.d.payDiscountList
        isMinus: true
    }
    OrderDetailAmountItem {
        objectName: "orderDetailAmount_refund"
        title: qsTrId("refundAmount")
        amount: OrderDetailTexts.minorAmount(view.d.refundAmount)
        list: view.d.refundList
        isMinus: true
    }
    OrderDetailAmountItem {
        objectName: "orderDetailAmount_income"
        title: qsTrId("orderRevenue")
        amount: OrderDetailTexts.minorAmount(view.d.orderIncome)
        list: view.d.orderIncomeList
    }
}
