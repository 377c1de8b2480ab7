import QtQuick
import Cashier.DineInCheckout
import Cashier.Kit

// One unassigned goods line of the split editor's goods pane (not the bill card's row): tick box,
// name, quantity and price. A tap anywhere ticks or unticks it.
Item {
    id: item
    required property var row
    required property int rowIndex
    signal tapped()

    objectName: "trolleyGoodsItem_" + rowIndex
    implicitHeight: body.height + ScreenScale.w(16)

    Row {
        id: body
        x: ScreenScale.w(12)
        y: ScreenScale.w(8)
        width: item.width - ScreenScale.w(24)
        spacing: ScreenScale.w(6)
        CustomCheckBox {
            objectName: "trolleyGoodsTick_" + item.rowIndex
            initialValue: item.row.ticked
            checked: item.row.ticked
            labelBold: false
        }
        Text {
            width: body.width - ScreenScale.w(24) - qty.width - price.width - 3 * body.spacing
            text: item.row.name
            font.pixelSize: ScreenScale.w(13)
            font.bold: true
            color: Theme.textDark
            wrapMode: Text.Wrap
        }
        Text {
            id: qty
            width: ScreenScale.w(40)
            horizontalAlignment: Text.AlignRight
            text: item.row.qty
            font.pixelSize: ScreenScale.w(13)
            color: Theme.textDark
        }
        Column {
            id: price
            width: ScreenScale.w(64)
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignRight
                text: item.row.price
                font.pixelSize: ScreenScale.w(13)
                color: Theme.textDark
            }
            Text {
                width: parent.width
                visible: item.row.original.length > 0
                horizontalAlignment: Text.AlignRight
                text: item.row.original
                font.pixelSize: ScreenScale.w(11)
                font.strikeout: true
                color: Theme.textInputHint
            }
        }
    }
    Rectangle { anchors.bottom: parent.bottom; x: ScreenScale.w(12); width: item.width - ScreenScale.w(24); height: 1; color: Theme.accentTint }
    // Over the tick box too: the row is one tap target.
    MouseArea { anchors.fill: parent; onClicked: item.tapped() }
}
