import QtQuick
import Cashier.OperationPanel

// "cancelOrder": after the permission and the cancel-order dialog the table is freed and the page
// goes back. Disabled while a finished order of the table is being re-settled.
OperationPanelButton {
    id: button
    objectName: "consumerDinnerCancelOrder"
    ConsumerOrderActions { id: actions }
    caption: qsTrId("cancelOrder")
    hasAction: actions.hasCart ? !actions.reverseOrder : true
    onPressed: actions.cancelOrderTapped()
}
