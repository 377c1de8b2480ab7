import QtQuick
import Cashier
import Cashier.Kit
import Cashier.Intl
import Cashier.AppBar
// A selling screen's frame with its title bar and end drawer, the panels left empty, for the end
// drawer's tests and screenshots; the navigator's dialogs and the overlay layer above it.
Item {
    id: stage
    objectName: "endDrawerStage"
    CashierMainScaffold {
        id: scaffold
        objectName: "stageScaffold"
        anchors.fill: parent
        titleBar: Component {
            CashierMainTitleBar {
                objectName: "stageTitleBar"
                title: "order"
            }
        }
    }
    OverlayLayer {
        anchors.fill: parent
        z: 50000
    }
}
