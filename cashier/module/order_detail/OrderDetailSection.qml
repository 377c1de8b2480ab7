import QtQuick
import Cashier.Kit

// One section of the order detail under the grey band that parts it from the one above; the
// section's view goes inside, inset from the sides.
Column {
    id: section
    default property alias content: inset.data
    width: parent ? parent.width : 0
    bottomPadding: ScreenScale.w(12)
    spacing: ScreenScale.w(12)
    Rectangle {
        width: parent.width
        height: ScreenScale.w(6)
        color: Theme.surfacePage
    }
    Item {
        id: inset
        x: ScreenScale.w(16)
        width: parent.width - ScreenScale.w(32)
        height: children.length > 0 ? children[0].implicitHeight : 0
    }
}
