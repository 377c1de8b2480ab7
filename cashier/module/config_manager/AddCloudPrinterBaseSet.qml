import QtQuick
import Cashier.ConfigManager
import Cashier.Kit

// Step 0 of the cloud printer page: name, type, brand, model, serial number, the key where the
// brand needs one (masked, with a control to show it), and the paper width.
Item {
    id: step
    objectName: "addCloudPrinterBaseSet"
    required property AddCloudPrinterLogic logic

    PrinterPageHeader {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        hasBack: !step.logic.isEdit
        title: qsTrId("print_setUpCloudPrinter")
        onBack: step.logic.backToKindChoice()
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
                objectName: "cloudPrinterName"
                width: parent.width
                onEdited: (text) => step.logic.setNameText(text)
                Component.onCompleted: text = step.logic.nameText
            }
            PrinterBaseSetTypeSelection {
                width: parent.width
                namePrefix: "printerTypeChoice"
                label: qsTrId("print_printerType")
                options: step.logic.typeNames
                selected: step.logic.typeName
                onChosen: (text) => step.logic.setDeviceType(text)
            }
            PrinterBaseSetTypeSelection {
                width: parent.width
                namePrefix: "printerBrandChoice"
                label: qsTrId("print_brand")
                options: step.logic.brandNames
                selected: step.logic.brandName
                onChosen: (text) => step.logic.setBrandType(text)
            }
            PrinterBaseSetTypeSelection {
                width: parent.width
                namePrefix: "printerModelChoice"
                label: qsTrId("print_printerModel")
                options: step.logic.deviceModelList
                selected: step.logic.deviceModel
                onChosen: (text) => step.logic.setDeviceModel(text)
            }
            PrinterBaseSetName {
                objectName: "cloudPrinterSn"
                width: parent.width
                label: qsTrId("print_printerSNNumber") + ":"
                hint: qsTrId("print_printerSNNumberHint")
                onEdited: (text) => step.logic.setSn(text)
                Component.onCompleted: text = step.logic.sn
            }
            Item {
                objectName: "cloudPrinterKeyRow"
                width: parent.width
                height: keyRow.implicitHeight
                visible: step.logic.needsKey
                PrinterBaseSetName {
                    id: keyRow
                    objectName: "cloudPrinterKey"
                    property bool revealed: false
                    anchors { left: parent.left; right: showKey.left; rightMargin: ScreenScale.w(8) }
                    label: qsTrId("print_printerKey") + ":"
                    hint: qsTrId("print_printerKeyHint")
                    field.echoMode: revealed ? TextInput.Normal : TextInput.Password
                    onEdited: (text) => step.logic.setKey(text)
                    Component.onCompleted: text = step.logic.key
                }
                AppIcon {
                    id: showKey
                    objectName: "cloudPrinterKeyShow"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    name: keyRow.revealed ? "assets/images/member_password_show.png" : "assets/images/member_password_hidden.png"
                    size: 20
                    TapHandler { onTapped: keyRow.revealed = !keyRow.revealed }
                }
            }
            PrinterBaseSetTypeSelection {
                width: parent.width
                namePrefix: "printerPaperChoice"
                label: qsTrId("print_paperWidth")
                options: step.logic.paperNames
                selected: step.logic.paperName
                onChosen: (text) => step.logic.setPaperWidth(text)
            }
        }
    }
    PrinterPageSettingsBar {
        id: bottomBar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        logic: step.logic
    }
}
