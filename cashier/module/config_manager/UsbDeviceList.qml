import QtQuick
import Cashier.ConfigManager
import Cashier.Kit

// The USB printers found, a card each in the order found; a tap chooses one.
ListView {
    id: list
    objectName: "usbDeviceList"
    required property AddUsbPrinterLogic logic
    clip: true
    spacing: ScreenScale.w(10)
    boundsBehavior: Flickable.StopAtBounds
    // Flicked only when the cards do not fit.
    interactive: contentHeight > height
    model: list.logic.devices
    delegate: UsbPrinterListItem {
        required property var modelData
        required property int index
        objectName: "usbPrinterListItem_" + index
        width: list.width
        name: modelData
        selected: modelData === list.logic.chosenName
        onTapped: list.logic.chooseDevice(index)
    }
}
