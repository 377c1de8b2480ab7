import QtQuick
import Cashier.DineInCheckout
import Cashier.Kit

// The fee lines of a bill card: goods, packing, tax and service fees above 0.
Column {
    id: fees
    required property var bill
    spacing: ScreenScale.w(2)
    Repeater {
        model: fees.bill.fees
        Row {
            required property var modelData
            width: fees.width
            Text { width: parent.width - amount.width - ScreenScale.w(18); text: modelData.label; font.pixelSize: ScreenScale.w(12); color: Theme.textBody }
            Text { id: amount; text: modelData.amount; font.pixelSize: ScreenScale.w(12); color: Theme.textBody }
            Item { width: ScreenScale.w(18); height: 1 }
        }
    }
}
