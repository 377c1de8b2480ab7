import QtQuick
import Cashier.Access
import Cashier.Kit

// The storage-management tab: the filter bar, a 5-unit gap, and below it the order list and the
// selected order side by side in the proportion 280 : 5 : 703.
Item {
    id: view
    objectName: "accessManagerMainView"
    // The route registers the manager; a view shown without it registers one of its own.
    readonly property AccessManagerMainLogic manager: Controllers.find("AccessManagerMainLogic")
    readonly property real _unit: width / (280 + 5 + 703)

    AccessManagerMainTopView {
        id: top
        anchors { left: parent.left; right: parent.right; top: parent.top }
        manager: view.manager
    }
    AccessManagerMainLeftListView {
        id: left
        anchors { left: parent.left; top: top.bottom; topMargin: ScreenScale.w(5); bottom: parent.bottom }
        width: Math.round(280 * view._unit)
        manager: view.manager
    }
    AccessManagerMainRightView {
        anchors { left: left.right; leftMargin: Math.round(5 * view._unit); right: parent.right
                  top: left.top; bottom: parent.bottom }
        manager: view.manager
    }
}
