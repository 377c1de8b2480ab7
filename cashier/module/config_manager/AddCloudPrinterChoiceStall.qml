import QtQuick
import Cashier.ConfigManager

// Step 1 of the cloud printer page: its stalls, and finishing.
PrinterPageStallStep {
    objectName: "addCloudPrinterChoiceStall"
}
