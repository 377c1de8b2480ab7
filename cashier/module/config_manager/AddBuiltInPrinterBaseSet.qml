import QtQuick
import Cashier.ConfigManager
import Cashier.Kit

// Step 0 of the built-in printer page: the name, the type (thermal only), the paper width (none
// until chosen), the content kind and, for text content, multi-column printing.
Item {
    id: step
    objectName: "addBuiltInPrinterBaseSet"
    required property AddBuiltInPrinterLogic logic

    PrinterPageHeader {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: qsTrId("print_setUpBuiltInPrinter")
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
                objectName: "editPrinterName"
                width: parent.width
                onEdited: (text) => step.logic.setNameText(text)
                Component.onCompleted: text = step.logic.nameText
            }
            PrinterBaseSetTypeSelection {
                width: parent.width
                namePrefix: "printerTypeChoice"
                label: qsTrId("print_printerType")
                options: [step.logic.typeName]
                selected: step.logic.typeName
            }
            PrinterBaseSetTypeSelection {
                width: parent.width
                namePrefix: "printerPaperChoice"
                label: qsTrId("print_paperWidth")
                options: step.logic.paperNames
                selected: step.logic.paperName
                onChosen: (text) => step.logic.setPaperWidth(text)
            }
            PrinterBaseSetTypeSelection {
                width: parent.width
                namePrefix: "printerContentChoice"
                label: qsTrId("print_content_type")
                options: step.logic.contentNames
                selected: step.logic.contentName
                onChosen: (text) => step.logic.setPrintContentType(text)
            }
            PrinterBaseSetTypeSelection {
                width: parent.width
                objectName: "printerMultiColumnRow"
                visible: !step.logic.isPicture
                namePrefix: "printerMultiColumnChoice"
                label: qsTrId("print_support_column")
                options: step.logic.multiColumnNames
                selected: step.logic.multiColumnName
                onChosen: (text) => step.logic.setMultiColumn(text)
            }
        }
    }
    PrinterPageSettingsBar {
        id: bottomBar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        logic: step.logic
    }
}
