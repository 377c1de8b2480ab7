import QtQuick
import QtQuick.Controls
import Cashier.Kit

// A square card with a spinner above the text; nothing in it can be pressed.
Rectangle {
    id: root
    objectName: "loadingDialog"
    property QtObject actions: null
    implicitWidth: ScreenScale.w(130)
    implicitHeight: ScreenScale.w(130)
    radius: ScreenScale.w(8)
    color: Theme.white
    Column {
        anchors.centerIn: parent
        spacing: ScreenScale.w(12)
        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            width: ScreenScale.w(44)
            height: width
            running: true
        }
        Text {
            objectName: "loadingDialogText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.actions ? root.actions.texts.text : ""
            font.pixelSize: ScreenScale.w(13)
            color: Theme.textPrimary
        }
    }
}
