import QtQuick
import Cashier

// The search overlay: the tables that match the search text, as cards over the table list.
Rectangle {
    id: overlay
    property var search: null
    property var tables: null
    property real u: 1
    color: "#F1F7F9"

    readonly property var cards: search ? (search.revision, tables ? tables.revision : 0, search.resultCards()) : []

    Text {
        anchors.centerIn: parent
        visible: overlay.cards.length === 0
        text: qsTrId("tableSearchNoResult")
        font.pixelSize: 13 * overlay.u
        color: "#8A8F99"
    }
    GridView {
        id: grid
        objectName: "tableSearchResults"
        anchors.fill: parent
        anchors.margins: 6 * overlay.u
        clip: true
        cellWidth: width / 6
        cellHeight: cellWidth * 96 / 146
        model: overlay.cards
        delegate: Item {
            required property var modelData
            width: grid.cellWidth
            height: grid.cellHeight
            TableWidget {
                anchors.fill: parent
                anchors.margins: 3 * overlay.u
                card: parent.modelData
                u: overlay.u
                onTapped: if (overlay.tables) overlay.tables.tapTable(parent.modelData.tableId)
            }
        }
    }
}
