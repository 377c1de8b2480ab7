import QtQuick
import Cashier.ConfigManager
import Cashier.Kit

// The last cell of the printer list: adds a printer.
Rectangle {
    id: tile
    objectName: "printerAddItem"
    required property PrintManagerLogic logic
    radius: ScreenScale.w(8)
    color: Theme.white
    border.color: Theme.borderGrey
    border.width: 1

    AppIcon {
        anchors.centerIn: parent
        name: "assets/images/printer_add_printer_icon.png"
        size: 48
    }
    TapHandler { onTapped: tile.logic.addPrinter() }
}
