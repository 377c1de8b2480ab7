import QtQuick
import Cashier.Kit
import Cashier.Debug

// The printer test page: the panel of print controls and the printers the printing engine knows,
// in four columns by connection kind; each row starts a test print of its printer.
DebugTestPage {
    id: page
    objectName: "printerTestPage"
    title: "打印机测试页"

    property PrinterTestPageLogic logic: PrinterTestPageLogic {}

    Component.onCompleted: logic.load()

    Rectangle {
        anchors.fill: parent
        color: Theme.surfacePage
    }
    OperationWidget {
        id: operations
        anchors { left: parent.left; right: parent.right; top: parent.top }
    }
    Row {
        id: columns
        objectName: "printerColumns"
        anchors {
            left: parent.left; right: parent.right; top: operations.bottom; bottom: parent.bottom
            topMargin: ScreenScale.w(8)
        }
        spacing: ScreenScale.w(8)
        Repeater {
            model: page.logic.columns
            delegate: PrinterInfo {
                required property var modelData
                required property int index
                objectName: "printerColumn" + index
                width: (columns.width - columns.spacing * 3) / 4
                height: columns.height
                title: modelData.title
                rows: modelData.rows
                onRowTapped: (row) => page.logic.toggle(index, row)
                onPrintTapped: (row) => page.logic.testPrint(index, row)
            }
        }
    }
}
