import QtQuick
import Cashier.Kit

// One row of a credit table: cells side by side with widths in the given proportion, each a text
// (or, for the cell named by actionsCell, the row's links placed by the caller).
Rectangle {
    id: row
    // The cells' texts and their width weights, in order.
    property var texts: []
    property var weights: []
    property bool header: false
    // Design units of the cells' text and of the room at each side of it.
    property real fontSize: 15
    property real cellPadding: 12
    // The index of the cell that holds `actions` instead of a text (-1: none).
    property int actionsCell: -1
    property alias actions: actionsHolder.data
    readonly property real weightSum: {
        let sum = 0
        for (let i = 0; i < weights.length; ++i) sum += weights[i]
        return sum > 0 ? sum : 1
    }
    function cellX(index) {
        let before = 0
        for (let i = 0; i < index; ++i) before += weights[i]
        return width * before / weightSum
    }

    height: ScreenScale.w(header ? 52 : 56)
    Repeater {
        model: row.weights.length
        delegate: AppText {
            required property int index
            objectName: row.objectName + "_cell" + index
            visible: index !== row.actionsCell
            x: row.cellX(index) + ScreenScale.w(row.cellPadding)
            width: row.width * row.weights[index] / row.weightSum - ScreenScale.w(2 * row.cellPadding)
            height: row.height
            verticalAlignment: Text.AlignVCenter
            text: index < row.texts.length ? row.texts[index] : ""
            elide: Text.ElideRight
            font.pixelSize: ScreenScale.w(row.fontSize)
            font.bold: row.header
            color: row.header ? Theme.textSecondary : Theme.textPrimary
        }
    }
    Row {
        id: actionsHolder
        visible: row.actionsCell >= 0
        x: row.actionsCell >= 0 ? row.cellX(row.actionsCell) + ScreenScale.w(row.cellPadding) : 0
        anchors.verticalCenter: parent.verticalCenter
        spacing: ScreenScale.w(10)
    }
}
