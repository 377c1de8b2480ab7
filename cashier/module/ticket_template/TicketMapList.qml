import QtQuick
import Cashier.Kit
import Cashier.TicketTemplate

// The ticket kinds: one collapsible item per kind-list group, in the server's order.
ListView {
    id: list
    objectName: "ticketMapList"
    required property TicketManagerView view
    clip: true
    boundsBehavior: Flickable.DragOverBounds
    model: view.kindGroups
    delegate: TicketMapListItem {
        required property var modelData
        required property int index
        width: list.width
        view: list.view
        group: modelData
        groupIndex: index
    }
}
