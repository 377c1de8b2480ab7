import QtQuick
import Cashier

// The grid of list mode: one page per area, swiped sideways; six table cards a row on each page.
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
        cellWidth: width / 6
        cellHeight: cellWidth * 96 / 146
        boundsBehavior: Flickable.DragOverBounds
        model: pages.logic ? (pages.logic.revision, pages.logic.tableCards(index)) : []
        delegate: Item {
            required property var modelData
            width: grid.cellWidth
            height: grid.cellHeight
            TableWidget {
                anchors.fill: parent
                anchors.margins: 3 * pages.u
                card: parent.modelData
                u: pages.u
                onTapped: pages.logic.tapTable(parent.modelData.tableId)
            }
        }
    }
}
