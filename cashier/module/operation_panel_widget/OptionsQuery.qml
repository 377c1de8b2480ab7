import QtQuick
import Cashier.GoodsBrowser
import Cashier.Kit
import Cashier.OperationPanel

// The goods search results laid over the goods browser while the title-bar search holds a query:
// cards four to a row, or "notFoundProduct" when a query matches nothing.
Rectangle {
    id: results
    objectName: "optionsQuery"

    property string query: ""
    // The matching goods, one map each as goods cards take them (ListGoodsSpuController.goodsCard):
    // a list of maps, or a model whose rows give them as "modelData" (the search's result model,
    // which makes only the cards on screen).
    property var goods: []
    // A tap on a card that is not sold out (the permission gate and the adding follow).
    signal goodsTapped(int index)

    readonly property real _gap: ScreenScale.w(6)
    readonly property bool _showGrid: grid.count > 0 || query === ""

    color: Theme.surfacePage

    GridView {
        id: grid
        objectName: "optionsQueryGrid"
        visible: results._showGrid
        x: results._gap
        y: results._gap
        width: parent.width - results._gap
        height: parent.height - results._gap
        cellWidth: width / 4
        cellHeight: (cellWidth - results._gap) * 96 / 174 + results._gap
        boundsBehavior: Flickable.DragAndOvershootBounds
        clip: true
        model: results.goods
        delegate: Item {
            id: cell
            required property var modelData
            required property int index
            width: grid.cellWidth
            height: grid.cellHeight
            Item {
                objectName: "optionsQueryCard"
                width: parent.width - results._gap
                height: parent.height - results._gap
                GoodsSpuItemWidget {
                    anchors.fill: parent
                    spu: cell.modelData
                    showBadge: false
                }
                MouseArea {
                    objectName: "optionsQueryCardArea"
                    anchors.fill: parent
                    enabled: cell.modelData.soldOut !== true
                    onClicked: results.goodsTapped(cell.index)
                }
            }
        }
    }
    AppText {
        objectName: "notFoundProduct"
        visible: !results._showGrid
        anchors.centerIn: parent
        text: qsTrId("notFoundProduct")
        size: AppText.Caption
        color: Theme.textHint
    }
}
