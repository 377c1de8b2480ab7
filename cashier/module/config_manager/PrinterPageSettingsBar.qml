import QtQuick
import Cashier.ConfigManager
import Cashier.Kit

// The bottom bar of a printer page's settings: test and next when adding; the status switch,
// delete, test and next, spread over the width, when editing.
Item {
    id: bar
    required property PrinterPageLogic logic
    objectName: logic.isEdit ? "editeBottom" : "printerBaseSetBottom"
    height: ScreenScale.w(84)
    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 1
        color: Theme.divider
    }
    Row {
        visible: !bar.logic.isEdit
        anchors { right: parent.right; rightMargin: ScreenScale.w(24); verticalCenter: parent.verticalCenter }
        spacing: ScreenScale.w(16)
        PrinterActionButton {
            objectName: "testPrinterBtn"
            text: qsTrId("print_printTest")
            onTapped: bar.logic.testPrinting()
        }
        PrinterActionButton {
            objectName: "nextPageBtn"
            primary: true
            text: qsTrId("nextStep")
            onTapped: bar.logic.nextFromBaseSet()
        }
    }
    Row {
        visible: bar.logic.isEdit
        anchors.centerIn: parent
        spacing: ScreenScale.w(16)
        PrinterActionButton {
            objectName: "changePrinterStatusBtn"
            text: bar.logic.isEnabled ? qsTrId("tingYong") : qsTrId("qiYong")
            onTapped: bar.logic.changeStatus()
        }
        PrinterActionButton {
            objectName: "deleteBtn"
            text: qsTrId("delete")
            onTapped: bar.logic.deletePrinter()
        }
        PrinterActionButton {
            objectName: "editTestPrinterBtn"
            text: qsTrId("print_printTest")
            onTapped: bar.logic.testPrinting()
        }
        PrinterActionButton {
            objectName: "editNextPageBtn"
            primary: true
            text: qsTrId("nextStep")
            onTapped: bar.logic.nextFromBaseSet()
        }
    }
}
