import QtQuick
import Cashier.DineInCheckout
import Cashier.Kit

// The goods pane of the split editor: the unassigned lines to tick, and the button that puts the
// ticked ones on the current bill.
Item {
    id: pane
    objectName: "trolleyGoodsView"
    required property SplitGoodsViewState editor

    Flickable {
        id: list
        objectName: "trolleyGoodsList"
        visible: pane.editor.goodsLoaded && !pane.editor.allAssigned
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: addButton.top; bottomMargin: ScreenScale.w(10) }
        clip: true
        contentHeight: rows.height
        Column {
            id: rows
            width: list.width
            Repeater {
                model: pane.editor.goodsRows
                TrolleyGoodsItem {
                    required property var modelData
                    required property int index
                    width: rows.width
                    row: modelData
                    rowIndex: index
                    onTapped: pane.editor.toggleGoods(index)
                }
            }
        }
    }
    SplitCompletedView {
        anchors.centerIn: list
        visible: pane.editor.allAssigned
    }
    Rectangle {
        id: addButton
        objectName: "splitAddToBill"
        readonly property bool active: pane.editor.addEnabled
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: ScreenScale.w(12) }
        height: ScreenScale.w(44)
        radius: ScreenScale.w(4)
        color: active ? Theme.accentTint : Theme.textDisabled
        border.color: active ? Theme.accent : Theme.textDisabled
        Text {
            objectName: "splitAddToBillText"
            anchors.centerIn: parent
            text: pane.editor.addText
            color: addButton.active ? Theme.accent : Theme.white
            font.pixelSize: ScreenScale.w(15)
        }
        TapHandler { onTapped: pane.editor.addToBill() }
    }
}
