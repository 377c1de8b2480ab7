import QtQuick
import Cashier.AppBar
import Cashier.DineInCheckout
import Cashier.Kit

// The split-bill pay page: the split cart, the per-bill operation column and the split main area
// under a title bar of its own ("pay", with a back arrow when the page can be left).
Item {
    id: page
    objectName: "aaPayAccountView"

    CashierMainScaffold {
        anchors.fill: parent
        titleBar: Component {
            CashierMainTitleBar {
                objectName: "aaPayTitleBar"
                title: "pay"
                showBack: Navigator.depth > 1
                onBackClicked: Navigator.pop()
            }
        }
        leftPanel: Component { AaPayShoppingTrolley {} }
        middlePanel: Component { AaPayAccountOperationPanel {} }
        rightPanel: Component { AaPayMain {} }
    }
}
