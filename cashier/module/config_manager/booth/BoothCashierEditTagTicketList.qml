import QtQuick
import Cashier.Kit

// The label stall's ticket templates with their copies, in two columns.
BoothTicketGrid {
    objectName: "boothTagTickets"
    columns: 2
}
