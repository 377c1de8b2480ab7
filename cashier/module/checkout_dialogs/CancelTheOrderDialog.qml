import QtQuick
import Cashier.CheckoutDialogs
import Cashier.Kit

// Cancels the dine-in order of a table, or closes a table without an order, with a reason.
CancelReasonLayout {
    id: root
    objectName: "cancelTheOrderDialog"
    // The table: a shared table or its record.
    required property var tableInfo
    namePrefix: "cancelOrder"
    logic: CancelTheOrderLogic { id: cancelLogic }
    Component.onCompleted: cancelLogic.onInit(root.tableInfo)
    onConfirmed: cancelLogic.confirm(root)
}
