import QtQuick
import Cashier.DineIn

// The table list frame: the area head bar over the floor plan (floor-plan shops) or the grid.
Item {
    id: frame
    property var logic: null
    property real u: 1

    CashierRightTableListCoreHead {
        id: head
        objectName: "tableAreaHead"
        width: parent.width
        height: 56 * frame.u
        logic: frame.logic
        u: frame.u
    }
    Loader {
        objectName: "tableListBody"
        y: head.height + 6 * frame.u
        width: parent.width
        height: parent.height - y
        sourceComponent: frame.logic && frame.logic.floorPlan ? floorPlan : grid
    }
    Component {
        id: grid
        CashierTableCoreBodyGridView { logic: frame.logic; u: frame.u }
    }
    Component {
        id: floorPlan
        AfterNewTable { logic: frame.logic; u: frame.u }
    }
}
