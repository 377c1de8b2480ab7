import QtQuick
import QtQuick.Layouts
import Cashier.ConfigManager
import Cashier.Kit

// Adds a Bluetooth printer in three steps (the scan, settings, stalls), or edits one from the
// settings on. Each step is built when it shows, so the scan starts each time its step shows.
Rectangle {
    id: dialog
    objectName: "addBluetoothPrinterPage"
    // The printer edited (its record as JSON text); empty when adding.
    required property string printInfo
    required property AddBluetoothPrinterLogic logic
    width: ScreenScale.w(640)
    height: ScreenScale.w(540)
    radius: ScreenScale.w(8)
    color: Theme.white
    clip: true

    Component.onCompleted: if (logic) { logic.dialog = dialog; logic.init(printInfo) }
    Component.onDestruction: if (logic) logic.release()

    // Presses on the empty places of the dialog stop here.
    MouseArea {
        anchors.fill: parent
    }
    StackLayout {
        objectName: "addBluetoothPrinterSteps"
        anchors.fill: parent
        currentIndex: dialog.logic ? dialog.logic.pageIndex : 0
        Loader {
            active: dialog.logic && dialog.logic.pageIndex === 0
            sourceComponent: BluetoothPrinterScanPage { logic: dialog.logic }
        }
        Loader {
            active: dialog.logic && dialog.logic.pageIndex === 1
            sourceComponent: AddBluetoothPrinterBaseSet { logic: dialog.logic }
        }
        Loader {
            active: dialog.logic && dialog.logic.pageIndex === 2
            sourceComponent: AddBluetoothPrinterChoiceStall { logic: dialog.logic }
        }
    }
}
