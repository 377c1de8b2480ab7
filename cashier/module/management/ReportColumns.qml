import QtQuick
import Cashier.Kit

// The column table of an analysis card: a header column of row labels, then one column per entry
// of `columns`, each showing the entry's `fields` top to bottom, in a list that scrolls sideways
// beside the fixed header (or, with `fill`, sharing the width equally). An entry's `divider` says
// whether it draws its right edge.
Item {
    id: table
    property var headerKeys: []
    property var columns: []
    property var fields: []
    // A column's width in design units.
    property real columnUnits: 135
    // The columns share the width instead of scrolling.
    property bool fill: false
    // Fields shrunk to one line (their smallest size 12).
    property var shrinkFields: []
    // The row whose texts take the accent colour; -1 none.
    property int accentRow: -1
    // Space kept on the right (the paging column).
    property real rightReserve: 0
    readonly property alias list: list
    readonly property real rowHeight: height / Math.max(1, headerKeys.length)
    readonly property real columnWidth: fill ? width / Math.max(1, columns.length + 1) : ScreenScale.w(columnUnits)

    component Cell: Item {
        id: cell
        property string text: ""
        property bool accent: false
        property bool shrink: false
        property bool lastRow: false
        width: table.columnWidth
        height: table.rowHeight
        AppText {
            anchors { fill: parent; leftMargin: ScreenScale.w(6); rightMargin: ScreenScale.w(6) }
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignLeft
            text: cell.text
            elide: cell.shrink ? Text.ElideNone : Text.ElideRight
            fontSizeMode: cell.shrink ? Text.HorizontalFit : Text.FixedSize
            minimumPixelSize: Math.max(Theme.smallestTextSize, ScreenScale.w(12))
            size: AppText.Body
            color: cell.accent ? Theme.accent : Theme.textPrimary
        }
        Rectangle {
            visible: !cell.lastRow
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 1
            color: Theme.divider
        }
    }

    Column {
        id: header
        objectName: "reportHeaderColumn"
        width: table.columnWidth
        Repeater {
            model: table.headerKeys
            delegate: Cell {
                required property var modelData
                required property int index
                text: "  " + qsTrId(modelData)
                lastRow: index === table.headerKeys.length - 1
            }
        }
    }
    Rectangle {
        x: header.width - 1
        width: 1
        height: table.height
        color: Theme.divider
    }
    ListView {
        id: list
        objectName: "reportColumns"
        anchors { left: header.right; top: parent.top; bottom: parent.bottom; right: parent.right; rightMargin: table.rightReserve }
        orientation: ListView.Horizontal
        interactive: !table.fill
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: table.columns
        delegate: Item {
            id: columnItem
            required property var modelData
            width: table.columnWidth
            height: list.height
            Column {
                Repeater {
                    model: table.fields
                    delegate: Cell {
                        required property var modelData
                        required property int index
                        text: columnItem.modelData[modelData] === undefined ? "" : String(columnItem.modelData[modelData])
                        accent: index === table.accentRow
                        shrink: table.shrinkFields.indexOf(modelData) >= 0
                        lastRow: index === table.fields.length - 1
                    }
                }
            }
            Rectangle {
                visible: columnItem.modelData.divider === true
                anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
                width: 1
                color: Theme.divider
            }
        }
    }
}
