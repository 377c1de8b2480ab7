import QtQuick
import Cashier.Kit
import Cashier.ChangeShift

// The statistics board of a shift's detail page: the collection table, then the statistics
// cards in two columns, each card in the column that is shorter at its turn.
Column {
    id: board
    objectName: "mingCountDataView"
    property ChangeShiftMingDetailLogic logic: null
    readonly property real gap: ScreenScale.w(10)
    readonly property var cardIds: ["payStatistics", "shiftOrderStatistics", "creditStatistics", "vipStatistics",
                                    "discountStatistics", "couponStatistics", "shiftRefundOrderStatistics",
                                    "reverseStatistics"]
    spacing: ScreenScale.w(16)

    function place() {
        if (!logic)
            return
        var heights = []
        for (var i = 0; i < cards.count; ++i) {
            var c = cards.itemAt(i)
            heights.push(c ? c.height : 0)
        }
        var places = logic.placeCards(heights, gap)
        var bottom = 0
        for (var j = 0; j < places.length; ++j) {
            var item = cards.itemAt(j)
            if (!item)
                continue
            item.x = places[j].column === 0 ? 0 : (columns.width + gap) / 2
            item.y = places[j].y
            bottom = Math.max(bottom, places[j].y + heights[j] + gap)
        }
        columns.height = bottom
    }

    AccountCountView {
        width: board.width
        logic: board.logic
    }
    Item {
        id: columns
        objectName: "statisticsColumns"
        width: board.width
        Repeater {
            id: cards
            model: board.cardIds
            delegate: Loader {
                id: slot
                required property var modelData
                width: (columns.width - board.gap) / 2
                sourceComponent: slot.modelData === "reverseStatistics" ? reverseCard : statisticsCard
                onHeightChanged: Qt.callLater(board.place)
                Component {
                    id: statisticsCard
                    DataStatisticsView {
                        logic: board.logic
                        cardId: slot.modelData
                    }
                }
            }
        }
        Component.onCompleted: Qt.callLater(board.place)
    }
    Component {
        id: reverseCard
        ReverseDataStatisticsView { logic: board.logic }
    }
    // After the first frame, while the board is still shown: this shift's reverse settlements.
    Component.onCompleted: Qt.callLater(function() { if (board.logic && board.visible) board.logic.fetchReverseStatistics() })
}
