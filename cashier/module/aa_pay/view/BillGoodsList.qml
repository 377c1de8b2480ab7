import QtQuick
import Cashier.DineInCheckout
import Cashier.Kit

// The goods table of a bill card (a view, not the order-detail record of a similar name).
Column {
    id: table
    required property var bill
    required property int cardIndex
    required property SplitGoodsViewState editor
    spacing: ScreenScale.w(4)
    // The rows stay while the bill changes elsewhere (its card chosen or left): they are made
    // anew only when their text differs.
    readonly property string _rowsText: JSON.stringify(table.bill.rows)
    readonly property var _rows: JSON.parse(table._rowsText)
    Repeater {
        model: table._rows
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
