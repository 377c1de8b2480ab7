import QtQuick
import Cashier.DineIn
import Cashier.Kit

// The search results over the table list: the matching tables as tiles, each doing what it does
// in the table grid once the search box went back to its hint.
Rectangle {
    id: overlay
    property var search: null
    property var searchBox: null
    property var tables: null
    property real u: ScreenScale.factor
    color: Theme.surfaceListCool

    readonly property var cards: search ? (search.revision, tables ? tables.revision : 0, search.resultCards()) : []

    Text {
        objectName: "notFoundTable"
        anchors.centerIn: parent
        visible: overlay.cards.length === 0
        text: qsTrId("notFoundTable")
        font.pixelSize: 17 * overlay.u
        font.bold: true
        color: Theme.textDark
    }
    GridView {
        id: grid
        objectName: "tableSearchResults"
        anchors.fill: parent
        anchors.topMargin: 6 * overlay.u
        clip: true
        cellWidth: width / 6
        cellHeight: (cellWidth - 6 * overlay.u) * 96 / 146 + 6 * overlay.u
        boundsBehavior: Flickable.DragOverBounds
        model: overlay.cards
        delegate: Item {
            required property var modelData
            width: grid.cellWidth
            height: grid.cellHeight
            StandardTableTile {
                anchors.fill: parent
                anchors.rightMargin: 6 * overlay.u
                anchors.bottomMargin: 6 * overlay.u
                card: parent.modelData
                withAmount: true
                u: overlay.u
                onTapped: {
                    if (overlay.searchBox)
                        overlay.searchBox.switchState(false)
                    if (overlay.tables)
                        overlay.tables.tapTable(parent.modelData.tableId)
                }
            }
        }
    }
}
