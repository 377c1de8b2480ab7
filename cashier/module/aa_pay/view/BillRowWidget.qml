import QtQuick
import Cashier.DineInCheckout
import Cashier.Kit

// One discount of a bill card: its description and amount.
Row {
    id: row
    required property var entry
    Text { width: row.width - amount.width - ScreenScale.w(18); text: row.entry.label; elide: Text.ElideRight; font.pixelSize: ScreenScale.w(12); color: Theme.textBody }
    Text { id: amount; text: row.entry.amount; font.pixelSize: ScreenScale.w(12); color: Theme.negativeWarm }
    Item { width: ScreenScale.w(18); height: 1 }
}
