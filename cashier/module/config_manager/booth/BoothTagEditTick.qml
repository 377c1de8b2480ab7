import QtQuick
import Cashier.Kit

// The lower part of the label stall editor, scrolling: the goods of each source above the
// label ticket templates with their copies.
Flickable {
    id: tick
    objectName: "boothTagEditTick"
    property QtObject logic: null

    clip: true
    contentHeight: column.height
    boundsBehavior: Flickable.StopAtBounds

    Column {
        id: column
        width: tick.width
        spacing: ScreenScale.w(12)
        BoothKitchenEditSelectProductList {
            width: parent.width
            labels: tick.logic ? tick.logic.goodsSourceOptions : []
            onSourceTapped: function(source) { if (tick.logic) tick.logic.openSpuDialog(source) }
        }
        BoothCashierEditTagTicketList {
            width: parent.width
            title: tick.logic ? tick.logic.printTickets.title : ""
            templates: tick.logic ? tick.logic.printTickets.tickets : []
            onCopiesChosen: function(index, copies) { tick.logic.changePrintNum("print", index, copies) }
        }
    }
}
