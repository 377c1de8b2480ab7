import QtQuick
import Cashier.ConfigManager

// Step 1 of the built-in printer page: its receipt stalls, and finishing.
PrinterPageStallStep {
    objectName: "addBuiltInPrinterChoiceStall"
}
