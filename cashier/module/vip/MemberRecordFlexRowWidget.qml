import QtQuick
import Cashier.Kit

// A row of the member table: ten cells side by side sharing the width as
// 80 : 80 : 60 : 60 : 60 : 60 : 60 : 60 : 100 : 80. Header and members share it, so the columns
// line up.
Item {
    id: row
    // Ten components, in column order.
    property var cellViews: []
    readonly property var widths: [80, 80, 60, 60, 60, 60, 60, 60, 100, 80]

    CustomFlexRowWidget {
        anchors.fill: parent
        cellLeftPadding: ScreenScale.w(4)
        cellRightPadding: ScreenScale.w(2)
        firstCellLeftPadding: ScreenScale.w(10)
        cells: {
            var out = []
            for (var i = 0; i < row.widths.length && i < row.cellViews.length; ++i)
                out.push({ flex: row.widths[i], component: row.cellViews[i] })
            return out
        }
    }
}
