import QtQuick
import Cashier.ConfigManager
import Cashier.Kit

// The stalls a printer serves: group titles, then a selectable card a stall with its areas and
// tickets. The rows are built once, when the section first shows; a tap reports every chosen id.
Column {
    id: page
    objectName: "printerChoiceStallPage"
    property PrinterChoiceStallState rowsState: PrinterChoiceStallState {}
    signal changed(var ids)
    spacing: 0

    Repeater {
        model: page.rowsState.rows
        delegate: Item {
            id: row
            required property var modelData
            required property int index
            width: page.width
            height: (modelData.isHeader ? ScreenScale.w(24) + ScreenScale.w(8) : ScreenScale.w(84) + ScreenScale.w(12))
            Text {
                visible: row.modelData.isHeader
                objectName: "printerChoiceStallHeader_" + row.index
                text: row.modelData.groupTitle
                font.pixelSize: ScreenScale.w(15)
                font.bold: true
                color: Theme.textPrimary
            }
            RemarkItem {
                visible: !row.modelData.isHeader
                objectName: "printerChoiceStallRow_" + row.index
                width: parent.width - ScreenScale.w(2)
                height: ScreenScale.w(84)
                selected: row.modelData.isSelected
                onTapped: page.changed(page.rowsState.toggle(row.index))
                Column {
                    anchors { fill: parent; margins: ScreenScale.w(12); rightMargin: ScreenScale.w(28) }
                    spacing: ScreenScale.w(4)
                    Text {
                        width: parent.width
                        text: row.modelData.stallName
                        elide: Text.ElideRight
                        font.pixelSize: ScreenScale.w(15)
                        font.bold: true
                        color: Theme.textPrimary
                    }
                    Text {
                        width: parent.width
                        text: qsTrId("label_value").arg(qsTrId("print_printArea")).arg(row.modelData.areaText)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.pixelSize: ScreenScale.w(13)
                        color: Theme.textSecondary
                    }
                    Text {
                        width: parent.width
                        text: qsTrId("label_value").arg(qsTrId("print_printTickets")).arg(row.modelData.ticketText)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.pixelSize: ScreenScale.w(13)
                        color: Theme.textSecondary
                    }
                }
            }
        }
    }
}
