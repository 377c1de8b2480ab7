import QtQuick
import Cashier
import Cashier.Kit
import Cashier.Intl
import Cashier.AppBar
// A selling screen's frame with its title bar and end drawer (the panels left empty), the
// navigator's dialogs drawn by their hosts above it and the overlay layer on top: the personal
// centre's flows open dialogs from the drawer in one window.
Item {
    id: stage
    objectName: "userInfoDrawerStage"
    Rectangle { anchors.fill: parent; color: Theme.surfacePage }
    CashierMainScaffold {
        objectName: "stageScaffold"
        anchors.fill: parent
        titleBar: Component {
            CashierMainTitleBar {
                objectName: "stageTitleBar"
                title: "order"
            }
        }
    }
    Repeater {
        model: Navigator
        delegate: Loader {
            id: entry
            required property int index
            required property int entryId
            required property url source
            required property var arguments
            required property bool dialog
            required property var presentation
            objectName: dialog ? "dialog:" + entryId : "page:" + entryId
            width: stage.width
            height: stage.height
            z: 100 + index
            Component.onCompleted: {
                if (entry.dialog)
                    setSource("qrc:/Cashier/Kit/pub/widget/dialog/DialogRouteHost.qml",
                              { entryId: entry.entryId, contentSource: entry.source,
                                contentProperties: entry.arguments, presentation: entry.presentation })
            }
        }
    }
    OverlayLayer {
        anchors.fill: parent
        z: 50000
    }
}
