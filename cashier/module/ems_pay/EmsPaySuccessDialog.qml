import QtQuick
import Cashier.EmsPay
import Cashier.Kit

// The card-terminal payment went through; the dialog closes itself after 2 s.
Item {
    id: dialog
    objectName: "emsPaySuccessDialog"
    implicitWidth: ScreenScale.w(360)
    implicitHeight: column.implicitHeight + ScreenScale.w(48)

    EmsPaySuccessDialogState { id: success }
    Component.onCompleted: success.start(dialog)

    Column {
        id: column
        y: ScreenScale.w(24)
        width: parent.width
        spacing: ScreenScale.w(16)
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "assets/images/EMS_Payment_success.png"
            size: 100
        }
        AppText {
            objectName: "emsPaySuccessText"
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - ScreenScale.w(40)
            height: ScreenScale.w(40)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: qsTrId("successfullySettledTheAccount")
            fontSizeMode: Text.Fit
            size: 25
            minimumPixelSize: Math.max(Theme.smallestTextSize, ScreenScale.w(16))
            font.bold: true
            color: Theme.textDark
        }
    }
}
