import QtQuick
import Cashier.Kit

// The bold heading of a section of the order detail with the thin line under it.
Column {
    id: title
    property string text: ""
    width: parent ? parent.width : 0
    spacing: ScreenScale.w(8)
    Text {
        text: title.text
        font.family: Theme.fontFamily
        font.pixelSize: ScreenScale.w(16)
        font.bold: true
        color: Theme.textPrimary
    }
    Rectangle {
        width: parent.width
        height: 1
        color: Theme.divider
    }
}
