import QtQuick
import Cashier.GoodsBrowser
import Cashier.Kit

// The goods of the selected group: four tiles a row, or the shared empty view (whose refresh loads
// the catalogue again) when the group has none.
Item {
    id: area
    property var logic: null
    readonly property real u: ScreenScale.factor
    readonly property int tileCount: logic ? logic.tileCount : 0
    readonly property real spacing: 6 * u

    GridView {
        id: grid
        objectName: "commodityGrid"
        visible: area.tileCount > 0
        anchors.fill: parent
        anchors.margins: area.spacing
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        cellWidth: width / 4
        // Tall enough for a name of three lines, three badges on their lines, the price and actions of two lines
        // each, as the longest languages need.
        cellHeight: (cellWidth - area.spacing) / 1.05 + area.spacing
        // Only the tiles on screen are made, each from its row of the model.
        model: area.logic ? area.logic.tileModel : null
        delegate: Item {
            id: cell
            required property var tile
            required property int index
            width: grid.cellWidth
            height: grid.cellHeight
            GoodsTile {
                objectName: "goodsTile_" + cell.index
                anchors { fill: parent; margins: area.spacing / 2 }
                tile: cell.tile
                showBadges: area.logic ? area.logic.showBadges : false
                onStatusClicked: area.logic.tapGoodStatus(cell.index)
                onEditClicked: area.logic.editGoods(cell.index)
                onDeleteClicked: area.logic.removeGoods(cell.index)
            }
        }
    }

    EmptyView {
        objectName: "commodityEmpty"
        visible: area.tileCount === 0
        anchors.fill: parent
        onRefresh: if (area.logic) area.logic.reloadWithLoading()
    }
}
