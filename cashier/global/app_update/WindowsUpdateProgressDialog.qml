import QtQuick
import Cashier.Kit
import Cashier

// The update download under way: the message, a bar filled to the progress and the share in per
// cent. It closes when the download ends; Esc and a tap outside do nothing meanwhile.
Rectangle {
    id: dialog
    objectName: "updateProgressDialog"
    required property WindowsUpdateProgressController controller

    width: ScreenScale.w(400)
    height: column.height
    radius: ScreenScale.w(8)
    color: Theme.white

    Column {
        id: column
        width: parent.width
        topPadding: ScreenScale.w(24)
        bottomPadding: ScreenScale.w(24)
        spacing: ScreenScale.w(16)
        AppText {
            objectName: "updateProgressMessage"
            x: ScreenScale.w(20)
            width: parent.width - ScreenScale.w(40)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: dialog.controller ? dialog.controller.message : ""
            size: AppText.Emphasis
            font.bold: true
            color: Theme.textDark
        }
        Rectangle {
            objectName: "updateProgressBar"
            x: ScreenScale.w(20)
            width: parent.width - ScreenScale.w(40)
            height: ScreenScale.w(20)
            radius: height / 2
            color: Theme.borderLight
            Rectangle {
                objectName: "updateProgressFill"
                width: parent.width * (dialog.controller ? dialog.controller.progress : 0)
                height: parent.height
                radius: parent.radius
                color: Theme.accent
            }
        }
        AppText {
            objectName: "updateProgressPercent"
            anchors.horizontalCenter: parent.horizontalCenter
            text: dialog.controller ? dialog.controller.percentText : ""
            size: AppText.Body
            color: Theme.textPrimary
        }
    }
}
