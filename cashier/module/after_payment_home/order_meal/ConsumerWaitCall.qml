import QtQuick
import Cashier
import Cashier.Kit

// The wait-call button: holds the selected dishes until the guest calls for them, or releases
// them. Disabled while a finished order of the table is being re-settled.
OperationPanelButton {
    id: button
    objectName: "consumerWaitCall"
    property AfterShoppingTrolleyLogic cart: Controllers.find("AfterShoppingTrolleyLogic")
    caption: cart ? cart.waitCallTitle : qsTrId("dinner_wait_call_title")
    hasAction: cart ? cart.canWaitCall && !cart.reverseOrder : false
    onPressed: if (cart) cart.waitCallGoodsAddTag()
}
