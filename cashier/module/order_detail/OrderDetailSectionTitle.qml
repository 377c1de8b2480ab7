import QtQuick
import Cashier.Kit

// The bold heading of a section of the order detail with the thin line under it.
Column {
    id: title
    property string text: ""
    width: parent ? parent.width : 0
    spacing: ScreenScale.w(8)
    AppText {
        text: title.text
        size: AppText.Emphasis
        font.bold: true
        color: Theme.textPrimary
    }
    Rectangle {
        width: parent.width
        height: 1
        color: Theme.divider
    }
}
