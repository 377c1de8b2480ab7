import QtQuick
import Cashier
import Cashier.Kit

// "sendOrderFirst": sends the cart to the kitchen and stays on the page. Shown for an opened or
// ordered table only; without lines or during a voucher verification it has no action.
OperationPanelButton {
    id: button
    objectName: "consumerSendOrderFirst"
    property AfterShoppingTrolleyLogic cart: Controllers.find("AfterShoppingTrolleyLogic")
    visible: cart ? cart.sendOrderFirstVisible : false
    caption: qsTrId("sendOrderFirst")
    hasAction: cart ? cart.sendOrderFirstEnabled : false
    onPressed: if (cart) cart.takeOrderAndContinue()
}
