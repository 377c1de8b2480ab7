import QtQuick
import Cashier.Kit

// The pane of a section whose page has not been built yet: its view's name, centred.
Rectangle {
    id: pane
    required property string view
    objectName: "setUpPendingPane"
    color: Theme.surfacePage
    AppText {
        objectName: "setUpPendingTitle"
        anchors.centerIn: parent
        text: pane.view
        size: AppText.Amount
        color: Theme.textHint
    }
}
