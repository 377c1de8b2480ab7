import QtQuick
import Cashier.ConfigManager
import Cashier.Kit

// Step 1 of the Bluetooth printer page: the name, the printer's address (read only) and the
// layout; an edited printer has no way back to the scan.
Item {
    id: step
    objectName: "addBluetoothPrinterBaseSet"
    required property AddBluetoothPrinterLogic logic

    // The address row: required mark, label, the address on one line at the right.
    component BluetoothMacAddressItem: Item {
        id: row
        property string address: ""
        implicitHeight: ScreenScale.w(56)
        Text {
            id: label
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            textFormat: Text.StyledText
            text: "<font color='" + Theme.negativeBright + "'>* </font>" + qsTrId("printer_macAddress") + ":"
            font.pixelSize: ScreenScale.w(16)
            color: Theme.textPrimary
        }
        Text {
            objectName: "bluetoothMacAddress"
            anchors { left: label.right; leftMargin: ScreenScale.w(16); right: parent.right; verticalCenter: parent.verticalCenter }
            horizontalAlignment: Text.AlignRight
            text: row.address
            elide: Text.ElideLeft
            maximumLineCount: 1
            font.pixelSize: ScreenScale.w(16)
            color: Theme.textSecondary
        }
    }

    PrinterPageHeader {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        hasBack: !step.logic.isEdit
        title: qsTrId("print_setUpBluetoothPrinter")
        onBack: step.logic.prevPage()
        onClose: step.logic.close()
    }
    Flickable {
        id: scroller
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: bottomBar.top
                  leftMargin: ScreenScale.w(32); rightMargin: ScreenScale.w(32) }
        contentHeight: fields.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: fields
            width: scroller.width - ScreenScale.w(2)
            PrinterBaseSetName {
                objectName: "editPrinterName"
                width: parent.width
                onEdited: (text) => step.logic.setNameText(text)
                Component.onCompleted: text = step.logic.nameText
            }
            BluetoothMacAddressItem {
                width: parent.width
                address: step.logic.shownAddress
            }
            PrinterPageSettingRows {
                width: parent.width
                logic: step.logic
                hasContentKind: false
            }
        }
    }
    PrinterPageSettingsBar {
        id: bottomBar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        logic: step.logic
    }
}
