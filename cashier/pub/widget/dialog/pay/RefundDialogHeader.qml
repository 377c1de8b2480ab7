import QtQuick
import Cashier.Kit
import Cashier.SellingCore

// The header bar of the refund dialogs: the title "tuiKuan" and the close mark.
Rectangle {
    id: bar
    signal closed()
    height: ScreenScale.w(48)
    color: Theme.surfaceLight
    radius: ScreenScale.w(8)

    Text {
        anchors { left: parent.left; leftMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
        text: qsTrId("tuiKuan")
        font.pixelSize: ScreenScale.w(16)
        font.bold: true
        color: Theme.textPrimary
    }
    Item {
        id: refundClose
        objectName: "refundClose"
        // Esc and the back key in the dialog do what a tap here does.
        readonly property bool dialogCloseMark: true
        signal tapped()
        onTapped: bar.closed()
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: height
        AppIcon {
            anchors.centerIn: parent
            name: "assets/images/closed_icon.png"
        }
        MouseArea {
            anchors.fill: parent
            onClicked: refundClose.tapped()
        }
    }
}
