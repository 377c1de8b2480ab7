import QtQuick
import Cashier.Kit
import Cashier.TempGoods

// One framed row 34 units high: the label cell (76 parts, light grey, right-aligned) and the value
// cell (169 parts, right-aligned), split by a thin line.
Rectangle {
    id: row
    property Component label: null
    property Component child: null
    readonly property real u: ScreenScale.factor

    height: 34 * u
    radius: 2 * u
    border.color: Theme.borderLight
    border.width: 1
    color: Theme.white

    Rectangle {
        id: labelCell
        x: 1
        y: 1
        width: (row.width - 2) * 76 / 245
        height: row.height - 2
        color: Theme.surfaceLight
        radius: 2 * row.u
        Loader {
            anchors.fill: parent
            anchors.leftMargin: 4 * row.u
            anchors.rightMargin: 8 * row.u
            sourceComponent: row.label
        }
    }
    Rectangle {
        anchors.left: labelCell.right
        width: 1
        height: row.height
        color: Theme.borderLight
    }
    Loader {
        anchors.left: labelCell.right
        anchors.leftMargin: 9 * row.u
        anchors.right: parent.right
        anchors.rightMargin: 8 * row.u
        anchors.verticalCenter: parent.verticalCenter
        height: row.height - 2
        sourceComponent: row.child
    }
}
