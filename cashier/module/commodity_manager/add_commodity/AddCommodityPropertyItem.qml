import QtQuick
import Cashier.Kit

// One line of the several-variants table: six texts centred in cells of equal width, a thin rule
// under it; the header line white on the accent colour.
Rectangle {
    id: line
    property var texts: []
    property bool header: false

    width: parent ? parent.width : 0
    height: ScreenScale.w(34)
    color: header ? Theme.accent : Theme.surfaceLight

    Row {
        anchors.fill: parent
        Repeater {
            model: line.texts
            AppText {
                required property var modelData
                width: line.width / 6
                height: line.height
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: modelData
                elide: Text.ElideRight
                color: line.header ? Theme.white : Theme.textSecondary
                font.pixelSize: ScreenScale.w(line.header ? 13 : 12)
            }
        }
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.divider
    }
}
