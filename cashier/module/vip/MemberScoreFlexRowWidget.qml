import QtQuick
import Cashier.Kit

// A row of the points table: eight cells side by side sharing the width as
// 120 : 70 : 100 : 80 : 80 : 90 : 80 : 120. Header and rows share it.
Item {
    id: row
    // Eight components, in column order.
    property var cellViews: []
    readonly property var widths: [120, 70, 100, 80, 80, 90, 80, 120]

    CustomFlexRowWidget {
        anchors.fill: parent
        cellLeftPadding: ScreenScale.w(4)
        cellRightPadding: ScreenScale.w(2)
        firstCellLeftPadding: ScreenScale.w(16)
        cells: {
            var out = []
            for (var i = 0; i < row.widths.length && i < row.cellViews.length; ++i)
                out.push({ flex: row.widths[i], component: row.cellViews[i] })
            return out
        }
    }
}
