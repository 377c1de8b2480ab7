import QtQuick
import Cashier.OperationPanel

// "group_purchase_first": verifies a group-buy voucher before ordering; its goods enter the cart.
// Only while the shop allows verifying before ordering.
OperationPanelButton {
    id: button
    objectName: "consumerGroupPurchaseFirst"
    ConsumerOrderActions { id: actions }
    caption: qsTrId("group_purchase_first")
    hasAction: actions.couponEnable
    onPressed: actions.groupPurchaseFirstTapped()
}
