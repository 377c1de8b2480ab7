import QtQuick
import Cashier.Kit
import Cashier

// The customer window's root view: the customer screen's body over the whole window. Its subState
// is written by the messages of the main window only.
Rectangle {
    id: app
    objectName: "subWinApp"
    required property SubWindowChannel channel
    required property SubScreenWidgetState subState
    color: Theme.white
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    SubScreenWinWidget {
        anchors.fill: parent
        subState: app.subState
    }
}
