import QtQuick
import Cashier.DineInCheckout
import Cashier.Kit

// One goods line of a bill card (not the goods pane's row). On the current, unpaid card a tap on
// the row or its minus square takes the line out of the bill; elsewhere the row swallows the tap.
Item {
    id: item
    required property var row
    required property bool editable
    signal remove()

    implicitHeight: Math.max(nameText.implicitHeight, price.height)

    readonly property real _minus: ScreenScale.w(18)
    readonly property real _cells: width - _minus

    MouseArea { anchors.fill: parent; onClicked: if (item.editable) item.remove() }
    Row {
        Text {
            id: nameText
            width: item._cells * 0.7
            text: item.row.name
            wrapMode: Text.Wrap
            font.pixelSize: ScreenScale.w(12)
            color: Theme.textDark
        }
        Text {
            width: item._cells * 0.1
            horizontalAlignment: Text.AlignRight
            text: item.row.qty
            font.pixelSize: ScreenScale.w(12)
            color: Theme.textDark
        }
        Column {
            id: price
            width: item._cells * 0.2
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignRight
                text: item.row.price
                font.pixelSize: ScreenScale.w(12)
                color: Theme.textDark
            }
            Text {
                width: parent.width
                visible: item.row.original.length > 0
                horizontalAlignment: Text.AlignRight
                text: item.row.original
                font.pixelSize: ScreenScale.w(10)
                font.strikeout: true
                color: Theme.textInputHint
            }
        }
        Item {
            width: item._minus
            height: item._minus
            Rectangle {
                objectName: "billGoodsMinus"
                visible: item.editable
                anchors { right: parent.right; top: parent.top }
                width: ScreenScale.w(14)
                height: width
                radius: ScreenScale.w(2)
                color: Theme.negativeWarm
                Rectangle { anchors.centerIn: parent; width: parent.width * 0.6; height: Math.max(1, ScreenScale.w(2)); color: Theme.white }
            }
        }
    }
}
