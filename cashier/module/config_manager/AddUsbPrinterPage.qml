import QtQuick
import QtQuick.Layouts
import Cashier.ConfigManager
import Cashier.Kit

// Adds a USB printer in three steps (the printers found, settings, stalls), or edits one from the
// settings on. Each step is built when it shows, so the guide reads the devices each time.
Rectangle {
    id: dialog
    objectName: "addUsbPrinterPage"
    // The printer edited (its record as JSON text); empty when adding.
    required property string printInfo
    required property AddUsbPrinterLogic logic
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
        objectName: "addUsbPrinterSteps"
        anchors.fill: parent
        currentIndex: dialog.logic ? dialog.logic.pageIndex : 0
        Loader {
            active: dialog.logic && dialog.logic.pageIndex === 0
            sourceComponent: UsbPrinterGuide { logic: dialog.logic }
        }
        Loader {
            active: dialog.logic && dialog.logic.pageIndex === 1
            sourceComponent: UsbPrinterBaseSet { logic: dialog.logic }
        }
        Loader {
            active: dialog.logic && dialog.logic.pageIndex === 2
            sourceComponent: AddUsbPrinterChoiceStall { logic: dialog.logic }
        }
    }
}
