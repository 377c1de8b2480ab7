import QtQuick
import QtQuick.Controls
import Cashier.ConfigManager
import Cashier.Kit

// Step 0: the Bluetooth printers nearby, a card each to choose one; scanning, or a rescan when
// none was found.
Item {
    id: step
    objectName: "bluetoothPrinterScanPage"
    required property AddBluetoothPrinterLogic logic

    Component.onCompleted: step.logic.scanOnce()

    PrinterPageHeader {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: qsTrId("print_followTheInstructionsToConnectThePrinter")
        onBack: step.logic.backToKindChoice()
        onClose: step.logic.close()
    }
    AppIcon {
        id: picture
        anchors { left: parent.left; top: header.bottom; leftMargin: ScreenScale.w(32); topMargin: ScreenScale.w(24) }
        name: "assets/images/print_blue.png"
        size: 120
    }
    Column {
        anchors { left: picture.right; right: parent.right; top: header.bottom; bottom: bottomRow.top
                  leftMargin: ScreenScale.w(24); rightMargin: ScreenScale.w(32); topMargin: ScreenScale.w(24)
                  bottomMargin: ScreenScale.w(16) }
        spacing: ScreenScale.w(16)
        Text {
            id: hint
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTrId("printer_openBluetoothSearch")
            font.pixelSize: ScreenScale.w(15)
            color: Theme.textPrimary
        }
        Item {
            id: area
            width: parent.width
            height: parent.height - hint.height - parent.spacing
            Column {
                objectName: "bluetoothScanning"
                anchors.centerIn: parent
                visible: step.logic.isScanning
                spacing: ScreenScale.w(12)
                BusyIndicator {
                    anchors.horizontalCenter: parent.horizontalCenter
                    running: step.logic.isScanning
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTrId("print_scanning")
                    font.pixelSize: ScreenScale.w(15)
                    color: Theme.textHint
                }
            }
            ListView {
                objectName: "bluetoothDeviceList"
                anchors.fill: parent
                visible: !step.logic.isScanning && count > 0
                clip: true
                spacing: ScreenScale.w(10)
                boundsBehavior: Flickable.StopAtBounds
                interactive: contentHeight > height
                model: step.logic.isScanning ? [] : step.logic.devices
                delegate: RemarkItem {
                    id: card
                    required property var modelData
                    required property int index
                    objectName: "bluetoothDeviceItem_" + index
                    width: ListView.view.width
                    height: ScreenScale.w(60)
                    selected: index === step.logic.chosenIndex
                    onTapped: step.logic.changeSelectedBluPrinter(index)
                    Column {
                        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter
                                  leftMargin: ScreenScale.w(16); rightMargin: ScreenScale.w(28) }
                        spacing: ScreenScale.w(4)
                        Text {
                            width: parent.width
                            text: card.modelData.name
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font.pixelSize: ScreenScale.w(15)
                            color: Theme.textPrimary
                        }
                        Text {
                            width: parent.width
                            text: card.modelData.address
                            elide: Text.ElideRight
                            font.pixelSize: ScreenScale.w(12)
                            color: Theme.textHint
                        }
                    }
                }
            }
            Column {
                objectName: "noBluetoothDevice"
                anchors.centerIn: parent
                visible: !step.logic.isScanning && step.logic.devices.length === 0
                spacing: ScreenScale.w(12)
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTrId("print_noBluetoothDevice")
                    font.pixelSize: ScreenScale.w(15)
                    color: Theme.textHint
                }
                PrinterActionButton {
                    objectName: "bluetoothRescanInList"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTrId("print_rescan")
                    onTapped: step.logic.refreshBluDevices()
                }
            }
        }
    }
    Row {
        id: bottomRow
        anchors { right: parent.right; bottom: parent.bottom; margins: ScreenScale.w(24) }
        spacing: ScreenScale.w(16)
        PrinterActionButton {
            objectName: "bluetoothRescan"
            text: qsTrId("print_rescan")
            onTapped: step.logic.refreshBluDevices()
        }
        PrinterActionButton {
            objectName: "bluetoothScanNext"
            primary: true
            text: qsTrId("nextStep")
            onTapped: step.logic.nextFromScan()
        }
    }
}
