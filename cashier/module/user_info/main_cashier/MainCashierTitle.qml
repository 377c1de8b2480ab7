import QtQuick
import Cashier.Kit

// The main-cashier dialog's head: its picture with the question over its lower part.
Item {
    id: head
    implicitHeight: ScreenScale.w(132)
    Rectangle {
        anchors.fill: parent
        color: Theme.accentTint
    }
    AppIcon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: ScreenScale.w(12)
        name: "assets/images/xiaoxin_pic.png"
    }
    AppText {
        objectName: "mainCashierTitle"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: ScreenScale.w(16) }
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: qsTrId("mainCashierDialog_tips0")
        size: AppText.Emphasis
        font.bold: true
        color: Theme.textPrimary
    }
}
