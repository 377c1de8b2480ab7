import QtQuick
import Cashier.Kit

// The head of the handover explanation: the picture with the title centred under it.
Column {
    spacing: ScreenScale.w(8)
    AppIcon {
        anchors.horizontalCenter: parent.horizontalCenter
        name: "assets/images/xiaoxin_pic.png"
        size: 72
    }
    AppText {
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTrId("change_shift_desc")
        size: AppText.Title
        font.bold: true
        color: Theme.textPrimary
    }
}
