import QtQuick
import Cashier.Kit

// The kitchen stall's ticket templates with their copies, in two columns.
BoothTicketGrid {
    objectName: "boothKitchenTickets"
    columns: 2
}
