import QtQuick
import Cashier.Kit

// A row of the print records table: eight cells the caller gives (seven texts and, last, any
// view) with the widths 255 : 300 : 120 : 150 : 136 : 150 : 160 : 100 of the row. Each cell is as
// tall as the row, its content kept 7.5 units from the top and the bottom, 5 from the right and,
// in the first cell, 10 from the left. Header and records share it, so the columns line up.
CustomFlexRowWidget {
    id: row
    // Eight components, in column order.
    property var cellViews: []
    readonly property var widths: [255, 300, 120, 150, 136, 150, 160, 100]

    cellTopPadding: ScreenScale.w(7.5)
    cellBottomPadding: ScreenScale.w(7.5)
    cellRightPadding: ScreenScale.w(5)
    firstCellLeftPadding: ScreenScale.w(10)
    cells: {
        var out = []
        for (var i = 0; i < widths.length && i < cellViews.length; ++i)
            out.push({ flex: widths[i], component: cellViews[i] })
        return out
    }
}
