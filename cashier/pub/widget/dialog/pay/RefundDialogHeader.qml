import QtQuick
import Cashier.Kit
import Cashier.SellingCore

// The header bar of the refund dialogs: the title "tuiKuan" and the close mark.
Rectangle {
    id: bar
    signal closed()
    height: ScreenScale.w(48)
    color: Theme.fillLight
    radius: ScreenScale.w(8)

    Text {
        anchors { left: parent.left; leftMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
        text: qsTrId("tuiKuan")
        font.pixelSize: ScreenScale.w(16)
        font.bold: true
        color: Theme.textPrimary
    }
    Item {
        objectName: "refundClose"
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: height
        DialogCloseMark {
            anchors.centerIn: parent
        }
            onTapped: bar.closed()
    }
}
