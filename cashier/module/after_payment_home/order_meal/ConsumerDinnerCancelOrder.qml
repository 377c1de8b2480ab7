import QtQuick
import Cashier
import Cashier.Kit

// "cancelOrder": after the permission and the cancel-order dialog the table is freed and the page
// goes back. Disabled while a finished order of the table is being re-settled.
OperationPanelButton {
    id: button
    objectName: "consumerDinnerCancelOrder"
    property AfterShoppingTrolleyLogic cart: Controllers.find("AfterShoppingTrolleyLogic")
    ConsumerOrderActions { id: actions }
    caption: qsTrId("cancelOrder")
    hasAction: cart ? !cart.reverseOrder : true
    onPressed: actions.cancelOrderTapped()
}
