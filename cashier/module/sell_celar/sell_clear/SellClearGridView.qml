import QtQuick
import Cashier.Kit
import Cashier.SellClear

// One grid page of goods cards, four a row at 154 : 85 with 6 units between: a group's goods, or
// the search matches (page -1). A tap opens the goods' stock dialog.
Item {
    id: page
    property SellClearLogic logic: null
    property int pageIndex: 0
    readonly property var _cards: logic ? logic.goodsCards(pageIndex, logic.revision) : []
    readonly property real _gap: ScreenScale.w(6)

    GridView {
        id: grid
        objectName: "sellClearGrid_" + page.pageIndex
        anchors { fill: parent; margins: ScreenScale.w(12); rightMargin: ScreenScale.w(12) - page._gap }
        clip: true
        cellWidth: width / 4
        cellHeight: (cellWidth - page._gap) * 85 / 154 + page._gap
        model: page._cards
        delegate: Item {
            id: cell
            required property var modelData
            required property int index
            width: grid.cellWidth
            height: grid.cellHeight
            SellClearProductItem {
                objectName: "sellClearCard_" + page.pageIndex + "_" + cell.index
                anchors { fill: parent; rightMargin: page._gap; bottomMargin: page._gap }
                card: cell.modelData
                onTapped: page.logic.openGoods(page.pageIndex, cell.index)
            }
        }
    }
}
