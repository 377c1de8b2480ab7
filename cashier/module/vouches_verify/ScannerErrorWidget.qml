import QtQuick
import Cashier.Kit

// What the camera scan page shows in place of the camera's picture when the scanner cannot run:
// the error icon, the message of the error's kind and the platform's own words under it.
Rectangle {
    id: view
    color: Theme.black

    property string message: ""
    property string detail: ""

    Column {
        anchors.centerIn: parent
        width: parent.width
        spacing: ScreenScale.w(16)
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "assets/images/mobile_scan_error_icon.png"
            tint: Theme.white
        }
        Column {
            width: parent.width
            AppText {
                objectName: "scannerErrorMessage"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: view.message
                size: AppText.Emphasis
                color: Theme.white
            }
            AppText {
                objectName: "scannerErrorDetail"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: view.detail
                size: AppText.Body
                color: Theme.white
            }
        }
    }
}
