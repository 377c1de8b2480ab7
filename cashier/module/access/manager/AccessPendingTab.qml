import QtQuick
import Cashier.Kit

// The body of a tab whose screen is not built yet: its view's name, centred.
Item {
    id: body
    required property string title
    objectName: "accessPendingTab_" + title
    Rectangle {
        anchors.fill: parent
        color: Theme.white
    }
    Text {
        anchors.centerIn: parent
        text: body.title
        font.family: Theme.fontFamily
        font.pixelSize: ScreenScale.w(20)
        color: Theme.textHint
    }
}
