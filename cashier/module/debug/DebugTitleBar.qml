import QtQuick
import Cashier.Kit

// The title bar of the toolbox and the debug pages: a back arrow at the left and the title in the
// middle. `back` runs when the arrow is tapped.
Rectangle {
    id: bar
    property string title: ""
    signal back()

    height: ScreenScale.w(64)
    color: Theme.white

    Item {
        objectName: "debugTitleBack"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: ScreenScale.w(64)
        AppIcon {
            anchors.centerIn: parent
            name: "assets/images/return_icon.png"
        }
        TapHandler { onTapped: bar.back() }
    }
    AppText {
        objectName: "debugTitle"
        anchors.centerIn: parent
        text: bar.title
        size: AppText.Amount
        font.bold: true
        color: Theme.textPrimary
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.divider
    }
}
