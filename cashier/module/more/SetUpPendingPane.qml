import QtQuick
import Cashier.Kit

// The pane of a section whose page has not been built yet: its view's name, centred.
Rectangle {
    id: pane
    required property string view
    objectName: "setUpPendingPane"
    color: Theme.pageBackground
    Text {
        objectName: "setUpPendingTitle"
        anchors.centerIn: parent
        text: pane.view
        font.family: Theme.fontFamily
        font.pixelSize: ScreenScale.w(20)
        color: Theme.textHint
    }
}
