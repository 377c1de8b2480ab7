import QtQuick
import Cashier.Kit

// Why the data cannot be encoded, in the error colour inside a card.
Rectangle {
    id: card
    objectName: "barcodeError"
    property string message: ""
    implicitWidth: label.implicitWidth + ScreenScale.w(48)
    implicitHeight: label.implicitHeight + ScreenScale.w(48)
    radius: ScreenScale.w(8)
    color: Theme.white
    border.color: Theme.divider
    AppText {
        id: label
        objectName: "barcodeErrorText"
        anchors.centerIn: parent
        text: card.message
        size: AppText.Emphasis
        color: Theme.negativeSoft
    }
}
