import QtQuick
import Cashier.ConfigManager
import Cashier.Kit

// The layout rows of a printer page's settings: type, brand, paper width, for a label printer
// direction and offsets, the content kind and, for text content, multi-column printing.
Column {
    id: rows
    required property PrinterPageLogic logic
    // The content kind and multi-column rows (a Bluetooth printer prints text only).
    property bool hasContentKind: true

    PrinterBaseSetTypeSelection {
        width: parent.width
        namePrefix: "printerTypeChoice"
        label: qsTrId("print_printerType")
        options: rows.logic.typeNames
        selected: rows.logic.typeName
        onChosen: (text) => rows.logic.setDeviceType(text)
    }
    PrinterBaseSetTypeSelection {
        width: parent.width
        namePrefix: "printerBrandChoice"
        label: qsTrId("print_brand")
        options: rows.logic.brandNames
        selected: rows.logic.brandName
        onChosen: (text) => rows.logic.setBrandType(text)
    }
    PrinterBaseSetTypeSelection {
        width: parent.width
        namePrefix: "printerPaperChoice"
        label: qsTrId("print_paperWidth")
        options: rows.logic.paperNames
        selected: rows.logic.paperName
        onChosen: (text) => rows.logic.setPaperWidth(text)
    }
    PrinterBaseSetTypeSelection {
        width: parent.width
        visible: rows.logic.isLabel
        namePrefix: "printerDirectionChoice"
        label: qsTrId("print_direction")
        options: rows.logic.directionNames
        selected: rows.logic.directionName
        onChosen: (text) => rows.logic.setPaperDirection(text)
    }
    Loader {
        width: parent.width
        active: rows.logic.isLabel
        visible: active
        sourceComponent: Column {
            PrinterBaseSetOffset {
                width: rows.width
                objectName: "printerOffsetX"
                label: qsTrId("print_offset_x")
                startValue: rows.logic.offsetX
                onPlus: (value) => rows.logic.setPrintOffsetX(value)
                onMinus: (value) => rows.logic.setPrintOffsetX(value)
            }
            PrinterBaseSetOffset {
                width: rows.width
                objectName: "printerOffsetY"
                label: qsTrId("print_offset_y")
                startValue: rows.logic.offsetY
                onPlus: (value) => rows.logic.setPrintOffsetY(value)
                onMinus: (value) => rows.logic.setPrintOffsetY(value)
            }
        }
    }
    PrinterBaseSetTypeSelection {
        width: parent.width
        visible: rows.hasContentKind
        namePrefix: "printerContentChoice"
        label: qsTrId("print_content_type")
        options: rows.logic.contentNames
        selected: rows.logic.contentName
        onChosen: (text) => rows.logic.setPrintContentType(text)
    }
    PrinterBaseSetTypeSelection {
        width: parent.width
        objectName: "printerMultiColumnRow"
        visible: rows.hasContentKind && !rows.logic.isPicture
        namePrefix: "printerMultiColumnChoice"
        label: qsTrId("print_support_column")
        options: rows.logic.multiColumnNames
        selected: rows.logic.multiColumnName
        onChosen: (text) => rows.logic.setMultiColumn(text)
    }
}
