import QtQuick
import Cashier.Kit

// A row of a report list: the cell texts in columns of the given relative widths, each cell's text
// left-aligned and centred in height. The header row and the lines share it so the columns line
// up; each list's own row type names its widths.
CustomFlexRowWidget {
    id: row
    // The cell texts, in column order (at most nine).
    property var texts: []
    // The columns' relative widths.
    property var widths: []
    property color textColor: Theme.textPrimary
    property bool bold: false

    height: Math.max(ScreenScale.w(44), tallestCell)
    cellTopPadding: ScreenScale.w(7.5)
    cellBottomPadding: ScreenScale.w(7.5)
    cellRightPadding: ScreenScale.w(5)
    firstCellLeftPadding: ScreenScale.w(16)

    component CellText: AppText {
        property int column: 0
        objectName: row.objectName + "_cell" + column
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        text: row.texts && column < row.texts.length ? String(row.texts[column]) : ""
        size: AppText.Body
        font.bold: row.bold
        color: row.textColor
    }
    Component { id: c0; CellText { column: 0 } }
    Component { id: c1; CellText { column: 1 } }
    Component { id: c2; CellText { column: 2 } }
    Component { id: c3; CellText { column: 3 } }
    Component { id: c4; CellText { column: 4 } }
    Component { id: c5; CellText { column: 5 } }
    Component { id: c6; CellText { column: 6 } }
    Component { id: c7; CellText { column: 7 } }
    Component { id: c8; CellText { column: 8 } }
    readonly property var _views: [c0, c1, c2, c3, c4, c5, c6, c7, c8]

    cells: {
        var out = []
        for (var i = 0; i < widths.length && i < _views.length; ++i)
            out.push({ flex: widths[i], component: _views[i] })
        return out
    }
}
