import QtQuick
import Cashier.DineIn

// The grid of list mode: one page per area, swiped sideways; six tiles a row on each page.
ListView {
    id: pages
    objectName: "tableGridPages"
    property var logic: null
    property real u: 1

    orientation: ListView.Horizontal
    snapMode: ListView.SnapOneItem
    highlightRangeMode: ListView.StrictlyEnforceRange
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    model: logic ? logic.areaCount : 0
    // A swipe or a jump: the head bar and the counters follow without a second jump.
    onCurrentIndexChanged: if (logic && currentIndex >= 0 && currentIndex !== logic.areaIndex) logic.setIndex(currentIndex, true)
    Connections {
        target: pages.logic
        function onJumpToPage(index) { pages.currentIndex = index }
    }

    delegate: GridView {
        id: grid
        required property int index
        objectName: "tableGrid" + index
        width: pages.width
        height: pages.height
        clip: true
        // Six cells of 146 x 96 a row with gaps of 6.
        cellWidth: width / 6
        cellHeight: (cellWidth - 6 * pages.u) * 96 / 146 + 6 * pages.u
        boundsBehavior: Flickable.DragOverBounds
        model: pages.logic ? (pages.logic.revision, pages.logic.tableCards(index)) : []
        delegate: Item {
            required property var modelData
            width: grid.cellWidth
            height: grid.cellHeight
            StandardTableTile {
                anchors.fill: parent
                anchors.rightMargin: 6 * pages.u
                anchors.bottomMargin: 6 * pages.u
                card: parent.modelData
                withAmount: true
                withReverse: true
                u: pages.u
                onTapped: pages.logic.tapTable(parent.modelData.tableId)
            }
        }
    }
}
