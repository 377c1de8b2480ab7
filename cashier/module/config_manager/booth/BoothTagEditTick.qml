import QtQuick
import Cashier.Kit

// The lower part of the label stall editor, scrolling: the goods of each source above the
// label ticket templates with their copies.
Flickable {
    id: tick
    objectName: "boothTagEditTick"
    property QtObject logic: null
    property int revision: 0

    clip: true
    contentHeight: column.height
    boundsBehavior: Flickable.StopAtBounds

    Column {
        id: column
        width: tick.width
        spacing: ScreenScale.w(16)
        BoothKitchenEditSelectProductList {
            width: parent.width
            labels: tick.logic ? tick.logic.goodsSourceOptions : []
            onSourceTapped: function(source) { if (tick.logic) tick.logic.dealSpuDialog(source) }
        }
        BoothCashierEditTagTicketList {
            width: parent.width
            title: (tick.revision, tick.logic ? tick.logic.ticketGroupTitle("print") : "")
            templates: (tick.revision, tick.logic ? tick.logic.ticketGroup("print") : [])
            onCopiesChosen: function(index, copies) { tick.logic.setPrintNum("print", index, copies) }
        }
    }
}
