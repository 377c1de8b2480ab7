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
    // The customer's window is a window of its own, outside the main root view: it decides here and
    // keeps its layout from the left, as the customer screen's pictures and advertising are drawn.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    SubScreenWinWidget {
        anchors.fill: parent
        subState: app.subState
    }
}
