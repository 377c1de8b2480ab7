import QtQuick
import QtQuick.Layouts
import Cashier.ConfigManager
import Cashier.Kit

// Adds a cloud printer in two steps (settings, stalls), or edits one. Each step is built when it
// shows.
Rectangle {
    id: dialog
    objectName: "addCloudPrinterPage"
    // The printer edited (its record as JSON text); empty when adding.
    required property string printInfo
    required property AddCloudPrinterLogic logic
    width: ScreenScale.w(640)
    height: ScreenScale.w(540)
    radius: ScreenScale.w(8)
    color: Theme.white
    clip: true

    Component.onCompleted: if (logic) { logic.dialog = dialog; logic.init(printInfo) }

    // Presses on the empty places of the dialog stop here.
    MouseArea {
        anchors.fill: parent
    }
    StackLayout {
        objectName: "addCloudPrinterSteps"
        anchors.fill: parent
        currentIndex: dialog.logic ? dialog.logic.pageIndex : 0
        Loader {
            active: dialog.logic && dialog.logic.pageIndex === 0
            sourceComponent: AddCloudPrinterBaseSet { logic: dialog.logic }
        }
        Loader {
            active: dialog.logic && dialog.logic.pageIndex === 1
            sourceComponent: AddCloudPrinterChoiceStall { logic: dialog.logic }
        }
    }
}
