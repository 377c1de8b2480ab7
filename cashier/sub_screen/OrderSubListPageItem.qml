import QtQuick
import Cashier.Kit
import Cashier

// The set-meal items of one cart line, indented under it: name and count, then methods, add-ons
// and remark.
Column {
    id: items
    objectName: "orderSubListPageItem"
    property var row: ({})
    property real u: 1
    property var sizes: ({})
    property real pad: 0
    readonly property real indent: 34 * u
    Repeater {
        model: items.row.items || []
        delegate: Column {
            required property var modelData
            x: items.pad + items.indent / 2
            width: items.width - 2 * items.pad - items.indent / 2
            bottomPadding: 2 * items.u
            Row {
                width: parent.width
                readonly property real unit: width / 257
                Text {
                    width: parent.unit * 125
                    text: modelData.name
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: items.sizes.itemName * items.u
                    color: Theme.textGrey55
                }
                Text {
                    width: parent.unit * 59
                    horizontalAlignment: Text.AlignRight
                    text: modelData.quantityText
                    font.pixelSize: items.sizes.itemName * items.u
                    color: Theme.textGrey55
                }
                Item { width: parent.unit * 73; height: 1 }
            }
            Repeater {
                model: [modelData.methodText, modelData.attachText, modelData.remarkText]
                delegate: Text {
                    required property string modelData
                    visible: modelData !== ""
                    x: items.indent
                    width: parent.width - items.indent
                    text: modelData
                    wrapMode: Text.Wrap
                    font.pixelSize: items.sizes.itemSmall * items.u
                    color: Theme.textGrey88
                }
            }
        }
    }
}
