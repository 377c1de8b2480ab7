import QtQuick
import Cashier.AppBar
import Cashier.DineInCheckout
import Cashier.Kit

// The dine-in checkout page: the title bar, then cart, operation panel and main area side by side
// (283 : 74 : 723). While the order is split the three columns show the split-bill panels. The
// title reads "pay", or "reverse_btn_title" while a re-opened order is settled again. The end
// drawer slides in from the right edge over everything.
Item {
    id: page
    objectName: "afterAccountCashier"

    property AfterAccountCashierLogic checkout: Controllers.find("AfterAccountCashierLogic")
    property AfterAccountShoppingTrolleyLogic cart: Controllers.find("AfterAccountShoppingTrolleyLogic")
    readonly property bool split: checkout ? checkout.aaPayBill : false

    readonly property real _titleHeight: ScreenScale.w(56)
    readonly property real _unit: width / 1080

    AfterAccountCashierState {
        id: state
    }

    // A system back request: the checkout decides (it may ask first); never a pop by itself.
    function popRequested() { return state.popRequested() }
    // The title bar's drawer buttons open the end drawer of the page around them.
    function openEndDrawer() { drawer.open() }

    Component.onCompleted: Qt.callLater(function() { state.registerBlindScan() })

    Rectangle {
        anchors.fill: parent
        color: Theme.surfacePage
    }

    CashierMainTitleBar {
        objectName: "checkoutTitleBar"
        width: page.width
        height: page._titleHeight
        title: page.checkout ? page.checkout.titleKey : "pay"
        showBack: true
        onBackClicked: if (page.checkout) page.checkout.backTapped()
    }

    Item {
        id: body
        y: page._titleHeight
        width: page.width
        height: page.height - page._titleHeight

        Loader {
            id: cartColumn
            objectName: "checkoutCartColumn"
            // The three columns are placed by anchors from the leading edge: right to left the
            // cart stands at the right and the bill at the left.
            anchors.left: parent.left
            width: page._unit * 283
            height: body.height
            sourceComponent: page.split ? splitCart : ownCart
        }
        Rectangle {
            objectName: "checkoutPanelColumn"
            anchors.left: parent.left
            anchors.leftMargin: cartColumn.width
            width: page._unit * 74
            height: body.height
            color: Theme.white
            Rectangle { anchors.left: parent.left; width: 1; height: parent.height; color: Theme.divider }
            Loader {
                anchors.fill: parent
                sourceComponent: page.split ? splitPanel : ownPanel
            }
        }
        Loader {
            objectName: "checkoutMainColumn"
            anchors.left: parent.left
            anchors.leftMargin: page._unit * 357
            width: page._unit * 723
            height: body.height
            sourceComponent: page.split ? splitMain : ownMain
        }
    }

    EndDrawerHost {
        id: drawer
        anchors.fill: parent
    }

    Component { id: ownCart; AfterAccountShoppingTrolley { cart: page.cart } }
    Component { id: splitCart; AaPayShoppingTrolley {} }
    Component { id: ownPanel; AccountOperationPanel {} }
    Component { id: splitPanel; AaPayAccountOperationPanel {} }
    Component { id: ownMain; AfterPayMain {} }
    Component { id: splitMain; AaPayMain {} }
}
