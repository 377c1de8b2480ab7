import QtQuick
import Cashier.FastFood
import Cashier.OperationPanel

// The goods search overlay of order mode: the goods matching the title bar's search as cards,
// four to a row, or "notFoundProduct" when the query matches nothing. A sold-out card does not
// react; a tap on another passes the permission gate and puts the goods into the fast-food cart.
OptionsQuery {
    id: overlay
    objectName: "quickMealMainSearchResultPage"

    required property QuickMealMainLogic logic

    query: logic.searchQuery
    goods: logic.searchResults
    onGoodsTapped: function(index) { overlay.logic.addSearchResult(index) }
}
