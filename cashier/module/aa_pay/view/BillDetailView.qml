import QtQuick
import Cashier.DineInCheckout
import Cashier.Kit

// The fee block or the discount block of a bill card: heading, lines and, when above 0, the total.
Column {
    id: block
    required property var bill
    required property bool discount
    spacing: ScreenScale.w(4)
    Text {
        text: qsTrId(block.discount ? "aa_discount_detail" : "feeDetail")
        font.pixelSize: ScreenScale.w(13)
        font.bold: true
        color: Theme.textDark
    }
    Repeater {
        model: block.discount ? block.bill.discounts : []
        BillRowWidget { required property var modelData; width: block.width; entry: modelData }
    }
    BillFeeDetailView { visible: !block.discount; width: block.width; bill: block.bill }
    Row {
        readonly property string total: block.discount ? block.bill.discountTotal : block.bill.feeTotal
        visible: total.length > 0
        anchors.right: parent.right
        Text {
            text: qsTrId(block.discount ? "aa_totalDiscount" : "totalFee") + " " + parent.total
            font.pixelSize: ScreenScale.w(12)
            font.bold: true
            color: Theme.textDark
        }
        Item { width: ScreenScale.w(18); height: 1 }
    }
}
