import QtQuick
import Cashier.Kit

// A row of the collection table: six texts in widths 80 : 60 : 60 : 60 : 60 : 60, 41 units high.
Rectangle {
    id: row
    property var texts: []
    property color textColor: Theme.textSecondary
    property bool bold: false
    readonly property var _weights: [80, 60, 60, 60, 60, 60]
    height: ScreenScale.w(41)
    color: Theme.white
    Row {
        anchors.fill: parent
        Repeater {
            model: 6
            delegate: Text {
                required property int index
                width: row.width * row._weights[index] / 380
                height: row.height
                leftPadding: ScreenScale.w(16)
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                text: index < row.texts.length ? row.texts[index] : ""
                font.family: Theme.fontFamily
                font.pixelSize: ScreenScale.w(14)
                font.bold: row.bold
                color: row.textColor
            }
        }
    }
}
