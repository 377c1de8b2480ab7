import QtQuick
import Cashier.Kit

// The cashier stall's receipts with their copies: a box 280 units high in three columns.
BoothTicketGrid {
    objectName: "boothCashierTickets"
    columns: 3
    fixedHeight: ScreenScale.w(280)
}
