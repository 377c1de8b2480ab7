import QtQuick
import Cashier.DineIn
import Cashier.Kit

// A grid cell holding one table's standard tile (the card of the controller); a table of an
// unknown status leaves the cell empty.
Item {
    id: cell
    required property var card
    property bool withAmount: false
    property bool withReverse: false
    property real u: ScreenScale.factor
    signal tapped()

    TableWidget {
        anchors.fill: parent
        visible: cell.card.known === true
        name: cell.card.codeDesc !== undefined ? cell.card.codeDesc : ""
        statusLabel: cell.card.statusKey ? qsTrId(cell.card.statusKey) : ""
        guests: cell.card.guests !== undefined ? cell.card.guests : 0
        startTime: cell.card.startTime !== undefined ? cell.card.startTime : null
        colour: cell.card.colour !== undefined ? cell.card.colour : Theme.white
        reversed: cell.withReverse && cell.card.reverseOrdered === true
        showRemainAmount: cell.withAmount && cell.card.toSettle === true && TableRemainAmount.on
        remainAmount: cell.card.settleAmount !== undefined ? cell.card.settleAmount : null
        u: cell.u
        onTapped: cell.tapped()
    }
}
