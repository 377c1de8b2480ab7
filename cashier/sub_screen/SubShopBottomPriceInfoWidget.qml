import QtQuick
import Cashier.Kit
import Cashier

// The price summary below a thin divider: items and total, the fees, tax and discount when there
// are any, and the amount due in red.
Column {
    id: summary
    objectName: "subShopBottomPriceInfoWidget"
    required property SubScreenWidgetState subState
    property real u: 1
    property real textSize: 21
    property real pad: 0
    Rectangle { width: parent.width; height: Math.max(1, u); color: Theme.dividerSubScreen }
    Item { width: 1; height: summary.textSize * summary.u * 0.3 }
    Repeater {
        model: summary.subState.summaryRows
        delegate: Item {
            required property var modelData
            objectName: "subShopSummaryRow"
            x: summary.pad
            width: summary.width - 2 * summary.pad
            height: label.implicitHeight * 1.3
            Text {
                id: label
                anchors.left: parent.left
                anchors.right: amount.left
                anchors.verticalCenter: parent.verticalCenter
                text: modelData.label
                elide: Text.ElideRight
                font.pixelSize: summary.textSize * summary.u
                color: modelData.due ? Theme.negativeDeep : Theme.textPrimary
            }
            Text {
                id: amount
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: modelData.amount
                font.bold: true
                font.pixelSize: summary.textSize * summary.u
                color: modelData.due ? Theme.negativeDeep : Theme.textPrimary
            }
        }
    }
    Item { width: 1; height: summary.textSize * summary.u * 0.3 }
}
