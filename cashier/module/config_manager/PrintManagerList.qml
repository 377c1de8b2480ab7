import QtQuick
import Cashier.ConfigManager
import Cashier.Kit

// The printers, four cards a row in the order of the list, and the add tile last. Pulling down
// reloads, pulling up at the end asks for the next page.
Item {
    id: list
    objectName: "printManagerList"
    required property PrintManagerLogic logic
    readonly property real gap: ScreenScale.w(16)

    JRefresher {
        objectName: "printManagerRefresher"
        anchors.fill: parent
        controller: list.logic.refresher
        onRefreshRequested: list.logic.refresh()
        onLoadRequested: list.logic.loadMore()

        GridView {
            id: grid
            objectName: "printManagerGrid"
            anchors.fill: parent
            anchors.margins: list.gap
            boundsBehavior: Flickable.DragOverBounds
            cellWidth: width / 4
            cellHeight: ScreenScale.w(200) + list.gap
            model: list.logic.cards.length + 1
            delegate: Item {
                id: cell
                required property int index
                width: grid.cellWidth
                height: grid.cellHeight
                Loader {
                    anchors { fill: parent; rightMargin: list.gap; bottomMargin: list.gap }
                    sourceComponent: cell.index < list.logic.cards.length ? card : addTile
                    Component {
                        id: card
                        PrintManagerItem {
                            logic: list.logic
                            index: cell.index
                            card: list.logic.cards[cell.index]
                        }
                    }
                    Component {
                        id: addTile
                        PrinterAddItem { logic: list.logic }
                    }
                }
            }
        }
    }
}
