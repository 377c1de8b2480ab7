import QtQuick
import Cashier.ConfigManager

// Step 2 of the USB printer page: its stalls, and finishing.
PrinterPageStallStep {
    objectName: "addUsbPrinterChoiceStall"
}
