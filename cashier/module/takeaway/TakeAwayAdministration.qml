import QtQuick
import Cashier.Kit
import Cashier.Takeaway

// The takeaway page once a store is bound: the blue bar with its three tabs over the chosen tab's
// page. Only the bar changes the page (no swipe).
Rectangle {
    id: view
    objectName: "takeAwayAdministration"
    property int currentTab: 0
    color: Theme.surfacePage

    TakeAwayAdministrationBar {
        id: bar
        width: parent.width
        currentTab: view.currentTab
        onTabRequested: function(index) { view.currentTab = index }
    }
    Loader {
        objectName: "takeAwayAdministrationSettingsTab"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        active: view.currentTab === 0
        visible: active
        sourceComponent: TakeAwayAdministrationSettings {}
    }
    Loader {
        objectName: "takeAwayAdministrationOrders"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        active: view.currentTab === 1
        visible: active
        sourceComponent: TakeAwayDetailMain {}
    }
    Loader {
        objectName: "takeAwayAdministrationGoods"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        active: view.currentTab === 2
        visible: active
        sourceComponent: TakeAwayProductManager {}
    }
}
