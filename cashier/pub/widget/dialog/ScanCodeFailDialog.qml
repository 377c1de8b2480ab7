import QtQuick
import Cashier.Kit

// The notice that a scanned code could not be used, with the server's reason.
Rectangle {
    id: root
    objectName: "scanCodeFailDialog"
    required property string message
    implicitWidth: ScreenScale.w(400)
    implicitHeight: ScreenScale.w(260)
    radius: ScreenScale.w(8)
    color: Theme.white
    clip: true

    Column {
        anchors { centerIn: parent; verticalCenterOffset: -bar.height / 2 }
        width: parent.width - ScreenScale.w(40)
        spacing: ScreenScale.w(12)
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "assets/images/scan_code_fail.png"
        }
        Text {
            objectName: "scanCodeFailTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("scan_code_fail")
            font.pixelSize: ScreenScale.w(17)
            font.bold: true
            color: Theme.textPrimary
        }
        Text {
            objectName: "scanCodeFailReason"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTrId("failedReason") + ":" + root.message
            font.pixelSize: ScreenScale.w(14)
            font.bold: true
            color: Theme.textSecondary
        }
    }
    Rectangle {
        id: bar
        objectName: "scanCodeFailButton"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: ScreenScale.w(50)
        // Rounded like the card's bottom corners; the top edge stays square.
        radius: root.radius
        color: Theme.accent
        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: parent.radius
            color: parent.color
        }
        Text {
            anchors.centerIn: parent
            text: qsTrId("dialog_iKnow")
            color: Theme.white
            font.pixelSize: ScreenScale.w(15)
        }
        MouseArea { anchors.fill: parent; onClicked: Dialogs.closeSelf(root) }
    }
}
