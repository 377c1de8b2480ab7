import QtQuick
import Cashier.Kit

// A row of the transactions table: eleven cells side by side sharing the width as
// 160 : 120 : 70 : 114 : 85 : 75 : 74 : 75 : 94 : 85 : 60 (the order number gives the type room for
// its longest names). Header and rows share it.
Item {
    id: row
    // Eleven components, in column order.
    property var cellViews: []
    readonly property var widths: [160, 120, 70, 114, 85, 75, 74, 75, 94, 85, 60]

    CustomFlexRowWidget {
        anchors.fill: parent
        cellLeftPadding: ScreenScale.w(4)
        cellRightPadding: ScreenScale.w(4)
        firstCellLeftPadding: ScreenScale.w(16)
        cells: {
            var out = []
            for (var i = 0; i < row.widths.length && i < row.cellViews.length; ++i)
                out.push({ flex: row.widths[i], component: row.cellViews[i] })
            return out
        }
    }
}
