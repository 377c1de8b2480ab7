import QtQuick
import Cashier.Kit

// One placeholder: a translucent card holding a white square and three white bars, the last short.
Rectangle {
    id: root
    property bool row: false
    radius: ScreenScale.w(6)
    color: Theme.black08
    Rectangle {
        id: square
        x: ScreenScale.w(8)
        y: ScreenScale.w(8)
        width: root.row ? root.height - ScreenScale.w(16) : Math.min(root.width, root.height) * 0.4
        height: width
        radius: ScreenScale.w(4)
        color: Theme.white
    }
    Column {
        x: root.row ? square.x + square.width + ScreenScale.w(10) : ScreenScale.w(8)
        y: root.row ? ScreenScale.w(10) : square.y + square.height + ScreenScale.w(8)
        spacing: ScreenScale.w(6)
        readonly property real full: root.row ? root.width - x - ScreenScale.w(10) : root.width - ScreenScale.w(16)
        Repeater {
            model: 3
            delegate: Rectangle {
                required property int index
                width: index === 2 ? parent.full * 0.4 : parent.full
                height: ScreenScale.w(8)
                radius: height / 2
                color: Theme.white
            }
        }
    }
}
