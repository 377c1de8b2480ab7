import QtQuick
import Cashier.Kit

// The body of a tab whose screen is not built yet: its view's name, centred.
Item {
    id: body
    required property string title
    objectName: "configManagerPendingTab_" + title
    Text {
        anchors.centerIn: parent
        text: body.title
        font.pixelSize: ScreenScale.w(20)
        color: Theme.textHint
    }
}
