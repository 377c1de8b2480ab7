import QtQuick
import Cashier.Kit

// The header of a stall editor: the back arrow at the left and the page's title ("edit" or
// "newBuilt" with the stall kind) beside it, over a divider.
Rectangle {
    id: header
    property string title: ""
    signal back()

    height: ScreenScale.w(50)
    color: Theme.white

    Item {
        id: backArrow
        objectName: "boothEditBack"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: ScreenScale.w(50)
        AppIcon { anchors.centerIn: parent; name: "assets/images/return_icon.png" }
        TapHandler { onTapped: header.back() }
    }
    AppText {
        objectName: "boothEditTitle"
        anchors { left: backArrow.right; verticalCenter: parent.verticalCenter }
        text: header.title
        size: AppText.Title
        font.bold: true
        color: Theme.textPrimary
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.divider
    }
}
