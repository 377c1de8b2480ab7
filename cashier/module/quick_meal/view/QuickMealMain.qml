import QtQuick
import Cashier.AppBar
import Cashier.FastFood
import Cashier.Kit
import Cashier.ProductSearch

// The fast-food screen ("/quickMealMain"): the title bar ("order" with the goods search, or
// "pay"), then the cart, the operation column and the goods browser (order mode) or the checkout
// (pay mode: the pay-mode cart and the checkout page) side by side, 283 : 74 : 723. While the search holds a query its results cover the
// goods browser; the search keyboard docks from 357 design units to the right edge. A tap outside
// closes the keyboard. The end drawer slides in from the right edge over everything but the
// keyboard, which it hides when it opens.
Item {
    id: page
    objectName: "quickMealMain"

    property alias logic: mainLogic
    readonly property real _titleHeight: ScreenScale.w(56)
    readonly property real _unit: width / 1080
    readonly property bool _order: mainLogic.inDishes

    // What the pay mode's cart column and checkout page show.
    QuickMealCheckoutPayState { id: payState }

    QuickMealMainLogic {
        id: mainLogic
        panelContext: panelColumn
    }

    Component.onCompleted: Qt.callLater(function() { mainLogic.screenShown() })

    // Esc and the back key lead the pay mode back to the goods, as "加菜" does (refused the same way
    // once a payment started); the order mode is the home page and leaves them to the window.
    function backByKey(event) {
        if (page._order)
            event.accepted = false
        else
            payState.addDishTapped()
    }
    Keys.onEscapePressed: (event) => page.backByKey(event)
    Keys.onBackPressed: (event) => page.backByKey(event)

    // The title bar's drawer buttons open the end drawer of the page around them.
    function openEndDrawer() { drawer.open() }

    Rectangle {
        anchors.fill: parent
        color: Theme.surfacePage
    }
    MouseArea {
        anchors.fill: parent
        onPressed: function(mouse) { KeyboardProviders.visibility.hide(); mouse.accepted = false }
    }

    Loader {
        id: titleBar
        objectName: "quickMealTitleBar"
        width: page.width
        height: page._titleHeight
        sourceComponent: page._order ? orderTitle : payTitle
    }
    Component {
        id: orderTitle
        CashierMainTitleBar {
            objectName: "orderTitleBar"
            title: "order"
            centerView: Component { IsDishes {} }
        }
    }
    Component {
        id: payTitle
        CashierMainTitleBar {
            objectName: "payTitleBar"
            title: "pay"
        }
    }

    Item {
        id: body
        y: page._titleHeight
        width: page.width
        height: page.height - page._titleHeight

        QuickMealShopTrolleyMain {
            id: cartPane
            objectName: "cartPane"
            visible: page._order
            width: page._unit * 283
            height: body.height
        }
        Loader {
            objectName: "checkoutCartColumn"
            active: !page._order
            width: page._unit * 283
            height: body.height
            sourceComponent: QuickMealCheckoutShopTrolleyMain {
                logic: mainLogic
                checkout: payState
            }
        }
        QuickMealOperationPanelMain {
            id: panelColumn
            objectName: "operationColumn"
            x: page._unit * 283
            width: page._unit * 74
            height: body.height
            Rectangle { z: -1; anchors.fill: parent; color: Theme.white }
        }
        Item {
            id: rightColumn
            objectName: "rightColumn"
            x: page._unit * 357
            width: page._unit * 723
            height: body.height

            Loader {
                id: goodsBrowser
                objectName: "goodsBrowser"
                anchors.fill: parent
                active: page._order
                source: "QuickMealGoodsMain.qml"
            }
            QuickMealMainSearchResultPage {
                objectName: "searchOverlay"
                anchors.fill: parent
                visible: page._order && mainLogic.searchCovers
                logic: mainLogic
            }
            Loader {
                objectName: "checkoutPage"
                anchors.fill: parent
                active: !page._order
                sourceComponent: QuickMealCheckoutPayMain { checkout: payState }
            }
        }
    }

    EndDrawerHost {
        id: drawer
        anchors.fill: parent
    }

    Loader {
        anchors.fill: parent
        active: page._order
        sourceComponent: SearchKeyboardHost {}
    }
}
