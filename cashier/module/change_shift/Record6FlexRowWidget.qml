import QtQuick
import Cashier.Kit

// A row of the collection table: six texts in widths 80 : 60 : 60 : 60 : 60 : 60, 41 units high.
// A heading row (`wraps`) lets a text too long for its column (in some languages) take two lines,
// and grows when they need more room.
Rectangle {
    id: row
    property var texts: []
    property color textColor: Theme.textSecondary
    property bool bold: false
    property bool wraps: false
    readonly property var _weights: [80, 60, 60, 60, 60, 60]
    readonly property real _tallest: {
        var h = 0
        for (var i = 0; i < cells.count; ++i) {
            const cell = cells.itemAt(i)
            if (cell)
                h = Math.max(h, cell.needed)
        }
        return h
    }
    height: Math.max(ScreenScale.w(41), wraps ? _tallest + ScreenScale.w(12) : 0)
    color: Theme.white
    Row {
        anchors.fill: parent
        Repeater {
            id: cells
            model: 6
            delegate: Item {
                required property int index
                readonly property real needed: cellText.implicitHeight
                width: row.width * row._weights[index] / 380
                height: row.height
                AppText {
                    id: cellText
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    leftPadding: ScreenScale.w(16)
                    wrapMode: row.wraps ? Text.WordWrap : Text.NoWrap
                    maximumLineCount: row.wraps ? 2 : 1
                    elide: Text.ElideRight
                    text: parent.index < row.texts.length ? row.texts[parent.index] : ""
                    size: AppText.Body
                    font.bold: row.bold
                    color: row.textColor
                }
            }
        }
    }
}
