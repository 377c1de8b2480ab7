import QtQuick
import QtQuick.Layouts
import Cashier.ConfigManager
import Cashier.Kit

// Adds a network printer in four steps (guide, address, settings, stalls), or edits one from the
// settings step on. The values live in the app-wide printer form.
Rectangle {
    id: dialog
    objectName: "addNetworkPrinterPage"
    // The printer edited (its record as JSON text); empty when adding.
    required property string printInfo
    width: ScreenScale.w(640)
    height: ScreenScale.w(540)
    radius: ScreenScale.w(8)
    color: Theme.white
    clip: true

    PrinterFormState { id: printerForm }
    AddNetworkPrinterState {
        id: pageState
        dialog: dialog
    }
    Component.onCompleted: pageState.initState()

    StackLayout {
        objectName: "addNetworkPrinterSteps"
        anchors.fill: parent
        currentIndex: pageState.step
        NetworkPrinterGuide { page: pageState }
        NetworkPrinterGuideIpSettings { page: pageState; form: printerForm }
        AddNetworkPrinterBaseSet { page: pageState; form: printerForm }
        AddNetworkPrinterChoiceStall { page: pageState; form: printerForm }
    }
}
