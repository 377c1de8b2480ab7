import QtQuick
import Cashier.Access
import Cashier.Kit

// One grid page of goods tiles, four a row at 174 : 96: a group's goods, or the search results
// (page -1). A tap asks the quantity and adds the line to the deposit.
Item {
    id: page
    property AccessListSpuLogic logic: null
    property int pageIndex: 0
    readonly property var _rows: logic ? logic.goodsRows(pageIndex, logic.revision) : []

    GridView {
        id: grid
        objectName: "accessSpuGrid_" + page.pageIndex
        anchors { fill: parent; leftMargin: ScreenScale.w(12); rightMargin: ScreenScale.w(2) }
        clip: true
        cellWidth: width / 4
        cellHeight: cellWidth * 96 / 174
        model: page._rows
        delegate: Item {
            id: cell
            required property var modelData
            required property int index
            width: grid.cellWidth
            height: grid.cellHeight
            Rectangle {
                objectName: "accessSpuTile_" + page.pageIndex + "_" + cell.index
                anchors { fill: parent; rightMargin: ScreenScale.w(10); bottomMargin: ScreenScale.w(10) }
                radius: ScreenScale.w(4)
                color: Theme.white
                Column {
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: ScreenScale.w(10) }
                    spacing: ScreenScale.w(4)
                    AppText {
                        width: parent.width
                        text: cell.modelData.spuName
                        elide: Text.ElideRight
                        size: 15
                        font.bold: true
                        color: Theme.textPrimary
                    }
                    AppText {
                        width: parent.width
                        visible: cell.modelData.propValue !== ""
                        text: cell.modelData.propValue
                        elide: Text.ElideRight
                        size: AppText.Caption
                        color: Theme.textSecondary
                    }
                }
                AppText {
                    objectName: "accessSpuPrice_" + page.pageIndex + "_" + cell.index
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: ScreenScale.w(10) }
                    text: cell.modelData.priceText
                    elide: Text.ElideRight
                    size: 13
                    color: Theme.textSecondary
                }
                TapHandler { onTapped: page.logic.pickGoods(page.pageIndex, cell.index) }
            }
        }
    }
    AppText {
        objectName: "accessSpuNoData"
        anchors.centerIn: parent
        visible: page._rows.length === 0
        text: qsTrId("noData")
        size: AppText.Body
        color: Theme.textHint
    }
}
