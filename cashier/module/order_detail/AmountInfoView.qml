import QtQuick
import Cashier.Kit

// The amounts of the shown order: what it came to and what was refunded, in the minor unit.
Column {
    id: view
    objectName: "orderDetailAmountInfo"
    property var detail: ({})
    // A detail that went away while the pane closes reads as none.
    readonly property var d: detail || ({})
    width: parent ? parent.width : 0
    spacing: ScreenScale.w(4)
    OrderDetailSectionTitle { text: qsTrId("AmountInfo") }
    OrderDetailInfoRow {
        label: qsTrId("order_records_amount")
        value: CurrencySymbol.moneyText(view.d.orderAmount)
    }
    OrderDetailInfoRow {
        label: qsTrId("refundAmount")
        value: CurrencySymbol.moneyText(view.d.refundAmount)
    }
}
