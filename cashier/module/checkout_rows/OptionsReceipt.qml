import QtQuick
import Cashier.CheckoutRows
import Cashier.Options

// The held-order panel of the pay-first counter, shown under the tag "OptionsReceipt": the title
// "retrieveOrder", a close icon, and the held orders in the middle 348 of 428 parts.
OptionsPanelFrame {
    id: panel
    objectName: "optionsReceipt"

    title: qsTrId("retrieveOrder")
    onCloseTapped: container.receiptState.close()

    OptionsReceiptContainer {
        id: container
        x: parent.width * 40 / 428
        width: parent.width * 348 / 428
        height: parent.height
    }
}
