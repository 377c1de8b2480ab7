import QtQuick
import Cashier.OperationPanel

// The wait-call button: holds the selected dishes until the guest calls for them, or releases
// them. Disabled while a finished order of the table is being re-settled.
OperationPanelButton {
    id: button
    objectName: "consumerWaitCall"
    ConsumerOrderActions { id: actions }
    caption: actions.hasCart ? actions.waitCallTitle : qsTrId("dinner_wait_call_title")
    hasAction: actions.canWaitCall && !actions.reverseOrder
    onPressed: actions.waitCallTapped()
}
