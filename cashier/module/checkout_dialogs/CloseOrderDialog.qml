import QtQuick
import Cashier.CheckoutDialogs

// Closes the unpaid order of the order detail with a reason; it closes whatever the server says.
CancelReasonLayout {
    id: root
    objectName: "closeOrderDialog"
    namePrefix: "closeOrder"
    logic: CloseOrderLogic { id: closeLogic }
    Component.onCompleted: closeLogic.onInit()
    onConfirmed: closeLogic.confirm(root)
}
