import QtQuick
import Cashier.FastFood
import Cashier.Options

// The held-orders panel of the fast-food screen, under the tag "OptionsReceipt": the title
// "retrieveOrder", a close icon, and the body in the middle 348 of 428 parts.
OptionsPanelFrame {
    id: panel
    objectName: "quickMealOptionsReceipt"

    title: qsTrId("retrieveOrder")
    onCloseTapped: container.receiptState.close()

    QuickMealOptionsReceiptContainer {
        id: container
        x: parent.width * 40 / 428
        width: parent.width * 348 / 428
        height: parent.height
    }
}
