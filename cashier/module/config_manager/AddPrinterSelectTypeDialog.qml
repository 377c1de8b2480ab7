import QtQuick
import Cashier.ConfigManager
import Cashier.Kit

// How the new printer is connected: four cards (network, USB, cloud, Bluetooth); a tap closes this
// dialog and opens the printer page of that kind.
Rectangle {
    id: dialog
    objectName: "addPrinterSelectTypeDialog"
    width: ScreenScale.w(780)
    height: ScreenScale.w(340)
    radius: ScreenScale.w(8)
    color: Theme.white

    AddPrinterSelectTypeState { id: choice }

    Text {
        objectName: "addPrinterSelectTypeTitle"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: ScreenScale.w(24) }
        text: qsTrId("print_pleaseSelectTheConnectionMethod")
        font.pixelSize: ScreenScale.w(20)
        font.bold: true
        color: Theme.textPrimary
    }
    Item {
        objectName: "addPrinterSelectTypeClose"
        readonly property bool dialogCloseMark: true
        function tapped() { Dialogs.closeSelf(dialog) }
        anchors { right: parent.right; top: parent.top }
        width: ScreenScale.w(64)
        height: ScreenScale.w(64)
        AppIcon {
            anchors.centerIn: parent
            name: "assets/images/closed_icon.png"
        }
        TapHandler { onTapped: parent.tapped() }
    }

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: ScreenScale.w(32) }
        spacing: ScreenScale.w(16)
        Repeater {
            model: choice.items
            delegate: PrinterTypeItem {
                required property var modelData
                required property int index
                objectName: "printerTypeItem_" + modelData.kind
                image: modelData.image
                title: modelData.title
                des1: modelData.des1
                des2: modelData.des2
                onTapped: choice.choose(modelData.kind, dialog)
            }
        }
    }
}
