import QtQuick
import Cashier.Kit

// The header row of a printer page step: a back arrow (or its empty place), the title and, at
// the right end, the close button.
Item {
    id: header
    property string title: ""
    property bool hasBack: true
    signal back()
    signal close()
    height: ScreenScale.w(60)

    Item {
        id: backArrow
        objectName: "printerPageBack"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: ScreenScale.w(56)
        visible: header.hasBack
        AppIcon { anchors.centerIn: parent; name: "assets/images/return_icon.png" }
        TapHandler { enabled: header.hasBack; onTapped: header.back() }
    }
    Text {
        anchors.centerIn: parent
        text: header.title
        font.pixelSize: ScreenScale.w(18)
        font.bold: true
        color: Theme.textPrimary
    }
    Item {
        objectName: "printerEditeCloseBtn"
        // The dialog's close mark: Esc and the back key close the printer page as a tap here does.
        readonly property bool dialogCloseMark: true
        function tapped() { header.close() }
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: ScreenScale.w(56)
        AppIcon { anchors.centerIn: parent; name: "assets/images/closed_icon.png" }
        TapHandler { onTapped: parent.tapped() }
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.divider
    }
}
