import QtQuick
import Cashier.ConfigManager
import Cashier.Kit

// Step 2: the printer's settings, and its bottom bar (add: test and next; edit: switch, delete,
// test and next). An edited printer has no way back to steps 0 and 1.
Item {
    id: step
    objectName: "addNetworkPrinterBaseSet"
    required property AddNetworkPrinterState page
    required property PrinterFormState form

    PrinterPageHeader {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        hasBack: !step.page.isEdit
        title: qsTrId("print_setUpEthernetPrinter")
        onBack: step.page.previousPage()
        onClose: step.page.close()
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
            // A little room at the right, so that the last chip's frame is drawn whole.
            width: scroller.width - ScreenScale.w(2)
            // EditPrinterName: shows a loaded printer's name once.
            PrinterBaseSetName {
                id: editPrinterName
                objectName: "editPrinterName"
                width: parent.width
                property bool synced: false
                onEdited: (text) => step.form.setName(text)
                Component.onCompleted: if (!synced && text !== step.form.name) { text = step.form.name; synced = true }
            }
            PrinterBaseSetTypeSelection {
                width: parent.width
                namePrefix: "printerTypeChoice"
                label: qsTrId("print_printerType")
                options: step.form.typeNames
                selected: step.form.typeName
                onChosen: (text) => step.form.chooseType(text)
            }
            PrinterBaseSetIp {
                width: parent.width
                form: step.form
            }
            PrinterBaseSetTypeSelection {
                width: parent.width
                namePrefix: "printerBrandChoice"
                label: qsTrId("print_brand")
                options: step.form.brandNames
                selected: step.form.brandName
                onChosen: (text) => step.form.chooseBrand(text)
            }
            PrinterBaseSetTypeSelection {
                width: parent.width
                namePrefix: "printerPaperChoice"
                label: qsTrId("print_paperWidth")
                options: step.form.paperNames
                selected: step.form.paperName
                onChosen: (text) => step.form.choosePaper(text)
            }
            PrinterBaseSetTypeSelection {
                width: parent.width
                visible: step.form.isLabel
                namePrefix: "printerDirectionChoice"
                label: qsTrId("print_direction")
                options: step.form.directionNames
                selected: step.form.directionName
                onChosen: (text) => step.form.chooseDirection(text)
            }
            Loader {
                width: parent.width
                active: step.form.isLabel
                visible: active
                sourceComponent: Column {
                    PrinterBaseSetOffset {
                        width: fields.width
                        objectName: "printerOffsetX"
                        label: qsTrId("print_offset_x")
                        startValue: step.form.offsetX
                        onPlus: (value) => step.form.setOffsetX(value)
                        onMinus: (value) => step.form.setOffsetX(value)
                    }
                    PrinterBaseSetOffset {
                        width: fields.width
                        objectName: "printerOffsetY"
                        label: qsTrId("print_offset_y")
                        startValue: step.form.offsetY
                        onPlus: (value) => step.form.setOffsetY(value)
                        onMinus: (value) => step.form.setOffsetY(value)
                    }
                }
            }
            PrinterBaseSetTypeSelection {
                width: parent.width
                namePrefix: "printerContentChoice"
                label: qsTrId("print_content_type")
                options: step.form.contentNames
                selected: step.form.contentName
                onChosen: (text) => step.form.chooseContent(text)
            }
            PrinterBaseSetTypeSelection {
                width: parent.width
                objectName: "printerMultiColumnRow"
                visible: !step.form.isLabel && !step.form.isPicture
                namePrefix: "printerMultiColumnChoice"
                label: qsTrId("print_support_column")
                options: step.form.multiColumnNames
                selected: step.form.multiColumnName
                onChosen: (text) => step.form.chooseMultiColumn(text)
            }
        }
    }
    // PrinterBaseSetBottom, or EditeBottom in edit mode.
    Item {
        id: bottomBar
        objectName: step.page.isEdit ? "editeBottom" : "printerBaseSetBottom"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: ScreenScale.w(84)
        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 1
            color: Theme.divider
        }
        Row {
            visible: !step.page.isEdit
            anchors { right: parent.right; rightMargin: ScreenScale.w(24); verticalCenter: parent.verticalCenter }
            spacing: ScreenScale.w(16)
            PrinterActionButton {
                objectName: "testPrinterBtn"
                text: qsTrId("print_printTest")
                onTapped: step.page.testPrint()
            }
            PrinterActionButton {
                objectName: "nextPageBtn"
                primary: true
                text: qsTrId("nextStep")
                onTapped: step.page.nextFromBaseSet()
            }
        }
        Row {
            visible: step.page.isEdit
            anchors.centerIn: parent
            spacing: ScreenScale.w(16)
            PrinterActionButton {
                objectName: "changePrinterStatusBtn"
                text: step.form.isEnabled ? qsTrId("tingYong") : qsTrId("qiYong")
                onTapped: step.page.changeStatus()
            }
            PrinterActionButton {
                objectName: "deleteBtn"
                text: qsTrId("delete")
                onTapped: step.page.deletePrinter()
            }
            PrinterActionButton {
                objectName: "editTestPrinterBtn"
                text: qsTrId("print_printTest")
                onTapped: step.page.testPrint()
            }
            PrinterActionButton {
                objectName: "editNextPageBtn"
                primary: true
                text: qsTrId("nextStep")
                onTapped: step.page.nextFromBaseSet()
            }
        }
    }
}
