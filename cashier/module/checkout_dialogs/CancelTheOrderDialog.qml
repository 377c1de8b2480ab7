import QtQuick
import Cashier.CheckoutDialogs
import Cashier.Kit

// Cancels the dine-in order of a table, or closes a table without an order, with a reason.
CancelReasonLayout {
    id: root
    objectName: "cancelTheOrderDialog"
    // The table, given as a value of the entry or as the route's argument.
    property var tableInfo
    namePrefix: "cancelOrder"
    logic: CancelTheOrderLogic { id: cancelLogic }
    Component.onCompleted: cancelLogic.onInit(root.tableInfo !== undefined ? root.tableInfo : Dialogs.routeArguments(root))
    onConfirmed: cancelLogic.confirm(root)
}
