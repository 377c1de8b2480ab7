import QtQuick
import Cashier.AppBar
import Cashier.DineIn
import Cashier.GoodsBrowser
import Cashier.Kit
import Cashier.OperationPanel
import Cashier.ProductSearch

// The dine-in ordering page: the title bar with the goods search, then cart, operation panel and
// goods region side by side (283 : 74 : 723). While the search holds a query the results cover
// the goods browser; the search keyboard docks over the goods region only. The end drawer slides
// in from the right edge over everything but the keyboard, which it hides when it opens.
Item {
    id: page
    objectName: "afterOrderMeal"

    property AfterShoppingTrolleyLogic cart: Controllers.find("AfterShoppingTrolleyLogic")
    property alias pageState: state

    readonly property real _titleHeight: ScreenScale.w(56)
    readonly property real _unit: width / 1080
    property bool _mounted: false

    AfterOrderMealState {
        id: state
    }

    // A system back request: whether the pop may go on.
    function popRequested() { return state.popRequested(page.cart) }
    // The title bar's drawer buttons open the end drawer of the page around them.
    function openEndDrawer() { drawer.open() }

    onWidthChanged: if (_mounted) state.windowMetricsChanged()
    onHeightChanged: if (_mounted) state.windowMetricsChanged()
    Component.onCompleted: {
        _mounted = true
        // After the first frame this page takes the scans no input field took.
        Qt.callLater(function() { state.registerBlindScan() })
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.surfacePage
    }

    CashierMainTitleBar {
        id: titleBar
        objectName: "orderTitleBar"
        width: page.width
        height: page._titleHeight
        title: "order"
        showBack: true
        centerView: Component { IsDishes {} }
        onBackClicked: state.backAction(page.cart)
    }

    Item {
        id: body
        y: page._titleHeight
        width: page.width
        height: page.height - page._titleHeight

        AfterShoppingTrolley {
            id: cartPane
            objectName: "cartPane"
            width: page._unit * 283
            height: body.height
            cart: page.cart
        }
        Rectangle {
            objectName: "panelPane"
            x: cartPane.width
            width: page._unit * 74
            height: body.height
            color: Theme.white
            Rectangle { width: 1; height: parent.height; color: Theme.divider }
            OrderMealOperationPanel { anchors.fill: parent }
        }
        Item {
            id: goodsRegion
            objectName: "goodsRegion"
            x: page._unit * 357
            width: page._unit * 723
            height: body.height

            OptionsDetailCoreBody {
                objectName: "goodsBrowser"
                anchors.fill: parent
                tag: "after"
            }
            OptionsQuery {
                objectName: "searchResults"
                anchors.fill: parent
                visible: state.search.searchCovers
                query: state.search.searchQuery
                goods: state.search.searchResults
                onGoodsTapped: function(index) { state.search.addSearchResult(index) }
            }
        }
    }

    EndDrawerHost {
        id: drawer
        anchors.fill: parent
    }

    SearchKeyboardHost {}
}
