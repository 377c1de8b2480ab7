import QtQuick
import Cashier

// The goods table of a bill card (a view, not the order-detail record of a similar name).
Column {
    id: table
    required property var bill
    required property int cardIndex
    required property SplitGoodsViewState editor
    spacing: ScreenScale.w(4)
    Repeater {
        model: table.bill.rows
        BillGoodsItem {
            required property var modelData
            required property int index
            width: table.width
            row: modelData
            editable: table.bill.editable
            objectName: "billGoodsItem_" + table.cardIndex + "_" + index
            onRemove: table.editor.removeGoods(table.cardIndex, index)
        }
    }
}
