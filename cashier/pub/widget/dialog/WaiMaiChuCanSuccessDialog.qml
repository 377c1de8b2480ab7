import QtQuick
import Cashier.Kit

// The notice that a delivery order scanned at the pass is marked ready: it closes itself one
// second after it shows (a tap outside closes it sooner).
Rectangle {
    id: root
    objectName: "waiMaiChuCanSuccessDialog"
    implicitWidth: ScreenScale.w(280)
    implicitHeight: ScreenScale.w(200)
    radius: ScreenScale.w(8)
    color: Theme.white

    Component.onCompleted: Dialogs.closeSelfAfter(root, 1000)

    Column {
        anchors.centerIn: parent
        width: parent.width - ScreenScale.w(40)
        spacing: ScreenScale.w(14)
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "assets/images/chucan_success.png"
        }
        Text {
            objectName: "waiMaiChuCanSuccessText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTrId("chucan_success")
            font.pixelSize: ScreenScale.w(17)
            font.bold: true
            color: Theme.textPrimary
        }
    }
}
