import QtQuick
import Cashier.Kit
import Cashier.Takeaway

// A bordered frame of the goods of one platform: the group column beside the goods pane
// (250 : 800), a thin line between them.
Rectangle {
    id: frame
    property Component groupColumn: null
    property Component goodsPane: null
    readonly property real columnWidth: (width - 2) * 250 / 1050
    color: Theme.white
    border.width: 1
    border.color: Theme.borderLight
    radius: ScreenScale.w(4)

    Loader {
        objectName: "productScaffoldGroups"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 1 }
        width: frame.columnWidth
        sourceComponent: frame.groupColumn
    }
    Rectangle {
        id: line
        x: 1 + frame.columnWidth
        y: 1
        width: 1
        height: parent.height - 2
        color: Theme.borderLight
    }
    Loader {
        objectName: "productScaffoldGoods"
        anchors { left: line.right; right: parent.right; top: parent.top; bottom: parent.bottom; margins: 1 }
        sourceComponent: frame.goodsPane
    }
}
