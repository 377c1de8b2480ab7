import QtQuick
import Cashier.Kit
import Cashier.Debug

// The QR rendering test page: a 200 x 200 QR code of a fixed web address, with its text.
DebugTestPage {
    id: page
    objectName: "widget2imgTest"
    title: "Widget2imgTest"

    Column {
        anchors.centerIn: parent
        spacing: ScreenScale.w(12)
        QrCodeView {
            objectName: "widget2imgQr"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            height: 200
            text: Widget2imgSettings.qrUrl
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Widget2imgSettings.qrUrl
            color: Theme.textPrimary
            size: AppText.Body
        }
    }
}
