import QtQuick
import Cashier.FastFood
import Cashier.GoodsBrowser

// One group tab of the fast-food browser: the shared group chip with its model, and a red count
// badge 16 across.
GoodsSortBar {
    id: tab
    objectName: "quickMealGoodsSortBar"
    property QtObject model: null
    // The tab's tap action (onTap).
    signal tap()
    tabInfo: model
    badgeDiameter: 16
    badgeTextSize: 10
    onTapped: tab.tap()
}
