import QtQuick

// One row of cells, each taking the share of the width its flex weight gives it, in list order.
// cells: a list of {flex: integer, component: Component}. Each cell's content may keep space
// inside its cell (the padding properties; the first cell has its own left one); tallestCell is
// the height the tallest content needs with that space, for rows as tall as their tallest cell.
Item {
    id: row
    property var cells: []
    property real cellTopPadding: 0
    property real cellBottomPadding: 0
    property real cellLeftPadding: 0
    property real cellRightPadding: 0
    property real firstCellLeftPadding: cellLeftPadding
    readonly property real tallestCell: _tallest
    readonly property int _total: {
        var sum = 0
        for (var i = 0; i < cells.length; ++i)
            sum += Math.max(0, cells[i].flex)
        return sum
    }
    property real _tallest: 0
    function _measure() {
        var most = 0
        for (var i = 0; i < cellRepeater.count; ++i) {
            var cell = cellRepeater.itemAt(i)
            if (cell && cell.content)
                most = Math.max(most, cell.content.implicitHeight)
        }
        _tallest = most + cellTopPadding + cellBottomPadding
    }

    implicitHeight: layout.childrenRect.height

    Row {
        id: layout
        Repeater {
            id: cellRepeater
            model: row.cells
            delegate: Item {
                id: cell
                required property var modelData
                required property int index
                // The item's own height follows the row, so its measure is read one step later.
                readonly property Item content: cellLoader.item
                Connections {
                    target: cell.content
                    function onImplicitHeightChanged() { Qt.callLater(row._measure) }
                }
                width: row._total > 0 ? row.width * Math.max(0, modelData.flex) / row._total : 0
                height: row.height
                Loader {
                    id: cellLoader
                    anchors.fill: parent
                    anchors.topMargin: row.cellTopPadding
                    anchors.bottomMargin: row.cellBottomPadding
                    anchors.leftMargin: cell.index === 0 ? row.firstCellLeftPadding : row.cellLeftPadding
                    anchors.rightMargin: row.cellRightPadding
                    sourceComponent: cell.modelData.component
                    onLoaded: Qt.callLater(row._measure)
                }
            }
        }
    }
}
