import QtQuick
import Cashier.ConfigManager

// Step 2 of the Bluetooth printer page: its stalls, and finishing.
PrinterPageStallStep {
    objectName: "addBluetoothPrinterChoiceStall"
}
