import QtQuick
import Cashier.AppBar
import Cashier.GoodsBrowser
import Cashier.Kit
import Cashier.OperationPanel
import Cashier.PayFirst
import Cashier.ProductSearch

// The body of the pay-first counter, redrawn by the view flag: the ordering view (cart panel,
// operation panel, goods browser with the search results over it, the search keyboard along the
// bottom from 357 design units) or the paying view (bill list, operation panel, pay panel). The
// title reads "order" or "pay"; the goods search box is in the ordering view only.
Item {
    id: body
    objectName: "accountCashier"

    property CashierStateLogic stateLogic: Controllers.find("CashierStateLogic")
    readonly property bool dishes: stateLogic ? stateLogic.dishes : true

    GoodsSearchState { id: search }
    AdvanceCounterState { id: counterState }

    // In the pay view, the way back to the goods that "加菜" takes (refused the same way once a
    // payment started); false in the ordering view.
    function backToTheGoods() {
        if (body.dishes)
            return false
        counterState.addDishTapped()
        return true
    }

    CashierMainScaffold {
        id: scaffold
        anchors.fill: parent
        titleBar: Component {
            CashierMainTitleBar {
                objectName: "advanceTitleBar"
                title: body.dishes ? "order" : "pay"
                centerView: body.dishes ? searchBox : null
            }
        }
        leftPanel: body.dishes ? cartPanel : billPanel
        middlePanel: Component { AdvanceOperationPanelMain {} }
        rightPanel: body.dishes ? goodsPanel : payPanel
    }

    Component { id: searchBox; IsDishes {} }
    Component { id: cartPanel; AdvanceShoppingTrolley { counter: counterState } }
    Component { id: billPanel; AccountsOrderInvoicingMain { counter: counterState } }
    Component {
        id: goodsPanel
        Item {
            objectName: "advanceGoodsRegion"
            OptionsDetailCoreBody {
                objectName: "goodsBrowser"
                anchors.fill: parent
                tag: "advance"
            }
            OptionsQuery {
                objectName: "searchResults"
                anchors.fill: parent
                visible: search.searchCovers
                query: search.searchQuery
                goods: search.searchResults
                onGoodsTapped: function(index) { search.addSearchResult(index) }
            }
        }
    }
    Component { id: payPanel; AdvancePayMain { counter: counterState } }

    Loader {
        anchors.fill: parent
        active: body.dishes
        sourceComponent: SearchKeyboardHost {}
    }
}
