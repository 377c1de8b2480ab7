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
    Text {
        id: label
        objectName: "barcodeErrorText"
        anchors.centerIn: parent
        text: card.message
        font.family: Theme.fontFamily
        font.pixelSize: ScreenScale.w(16)
        color: Theme.errorRed
    }
}
