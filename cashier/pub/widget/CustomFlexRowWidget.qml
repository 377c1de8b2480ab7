import QtQuick

// One row of cells, each taking the share of the width its flex weight gives it, in list order.
// cells: a list of {flex: integer, component: Component}.
Item {
    id: row
    property var cells: []
    readonly property int _total: {
        var sum = 0
        for (var i = 0; i < cells.length; ++i)
            sum += Math.max(0, cells[i].flex)
        return sum
    }

    implicitHeight: layout.childrenRect.height

    Row {
        id: layout
        Repeater {
            model: row.cells
            delegate: Loader {
                required property var modelData
                width: row._total > 0 ? row.width * Math.max(0, modelData.flex) / row._total : 0
                height: row.height
                sourceComponent: modelData.component
            }
        }
    }
}
