import QtQuick
import Cashier.Kit

// A row of the order records table, indented 10 units: seven cells the caller gives, sharing the
// width as 75 : 100 : 110 : 90 : 100 : 90 : 90, and a last cell of 70 units. Header and orders share
// it, so the columns line up.
Item {
    id: row
    // Eight components, in column order.
    property var cellViews: []
    readonly property var widths: [75, 100, 110, 90, 100, 90, 90]
    readonly property real lastWidth: ScreenScale.w(70)
    readonly property real indent: ScreenScale.w(10)

    CustomFlexRowWidget {
        id: flex
        x: row.indent
        width: Math.max(0, row.width - row.indent - row.lastWidth)
        height: row.height
        cellRightPadding: ScreenScale.w(2)
        cells: {
            var out = []
            for (var i = 0; i < row.widths.length && i < row.cellViews.length; ++i)
                out.push({ flex: row.widths[i], component: row.cellViews[i] })
            return out
        }
    }
    Loader {
        x: flex.x + flex.width
        width: row.lastWidth
        height: row.height
        sourceComponent: row.cellViews.length > 7 ? row.cellViews[7] : null
    }
}
