import QtQuick
import Cashier.OperationPanel

// "sendOrderFirst": sends the cart to the kitchen and stays on the page. Shown for an opened or
// ordered table only; without lines or during a voucher verification it has no action.
OperationPanelButton {
    id: button
    objectName: "consumerSendOrderFirst"
    ConsumerOrderActions { id: actions }
    visible: actions.sendOrderFirstVisible
    caption: qsTrId("sendOrderFirst")
    hasAction: actions.sendOrderFirstEnabled
    onPressed: actions.sendOrderFirstTapped()
}
