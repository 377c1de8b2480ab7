import QtQuick
import QtQuick.Layouts
import Cashier.ConfigManager
import Cashier.Kit

// Adds the terminal's built-in printer in two steps (settings, stalls). Each step is built when it
// shows.
Rectangle {
    id: dialog
    objectName: "addBuiltInPrinterPage"
    required property AddBuiltInPrinterLogic logic
    width: ScreenScale.w(640)
    height: ScreenScale.w(540)
    radius: ScreenScale.w(8)
    color: Theme.white
    clip: true

    Component.onCompleted: if (logic) { logic.dialog = dialog; logic.init("") }

    // Presses on the empty places of the dialog stop here.
    MouseArea {
        anchors.fill: parent
    }
    StackLayout {
        objectName: "addBuiltInPrinterSteps"
        anchors.fill: parent
        currentIndex: dialog.logic ? dialog.logic.pageIndex : 0
        Loader {
            active: dialog.logic && dialog.logic.pageIndex === 0
            sourceComponent: AddBuiltInPrinterBaseSet { logic: dialog.logic }
        }
        Loader {
            active: dialog.logic && dialog.logic.pageIndex === 1
            sourceComponent: AddBuiltInPrinterChoiceStall { logic: dialog.logic }
        }
    }
}
