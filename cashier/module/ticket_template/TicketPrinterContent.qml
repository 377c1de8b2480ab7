import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier.TicketTemplate

// One view per preview row: a text, a titled divider, a dashed line, the bar code or columns.
Rectangle {
    id: box
    required property TicketManagerView view
    color: Theme.white
    border.color: Theme.borderSeparator
    visible: view.previewRows.length > 0
    // The preview stands for the paper as the printer lays it out (the server's ticket, printed as
    // it comes): it is not mirrored with a right-to-left interface.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    component Dash: Row {
        width: parent ? parent.width : 0
        height: 1
        clip: true
        spacing: 4
        Repeater {
            model: Math.ceil(parent ? parent.width / 8 : 0)
            Rectangle { width: 4; height: 1; color: Theme.black }
        }
    }

    ListView {
        id: list
        objectName: "ticketPreviewList"
        anchors { fill: parent; margins: ScreenScale.w(12) }
        clip: true
        model: box.view.previewRows
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn; width: 5 }
        delegate: Column {
            id: row
            required property var modelData
            readonly property var r: modelData
            objectName: "ticketPreviewRow_" + r.row
            width: list.width - 8
            visible: r.kind !== "none"
            height: visible ? implicitHeight : 0

            Rectangle {
                // The bar code with its text below, then the element's caption.
                visible: row.r.kind === "barcode"
                width: row.width
                height: visible ? barcodeColumn.implicitHeight : 0
                color: row.r.selected ? Theme.selectedRowSoft : "transparent"
                Column {
                    id: barcodeColumn
                    width: parent.width
                    TicketBarcode {
                        objectName: "ticketBarcode"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(ScreenScale.w(400), parent.width)
                        height: ScreenScale.w(120)
                        value: row.r.barcode || ""
                    }
                    AppText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: row.r.barcode || ""
                        face: AppText.Mono
                        size: 15
                        color: row.r.selected ? Theme.accentInk : Theme.black
                    }
                    TicketItem { width: parent.width; entry: row.r; highlighted: false }
                }
                TapHandler { onTapped: box.view.tapSingleRow(row.r.row) }
            }
            Rectangle {
                // A titled divider: a gap, the text, a dashed line.
                visible: row.r.kind === "titledDash"
                width: row.width
                height: visible ? titled.implicitHeight : 0
                color: row.r.selected ? Theme.selectedRowSoft : "transparent"
                Column {
                    id: titled
                    width: parent.width
                    Item { width: 1; height: 7 }
                    TicketItem { width: parent.width; entry: row.r; highlighted: false }
                    Dash {}
                }
                TapHandler { onTapped: box.view.tapSingleRow(row.r.row) }
            }
            TicketItem {
                visible: row.r.kind === "text"
                width: row.width
                height: visible ? implicitHeight : 0
                entry: row.r
                highlighted: !!row.r.selected
                TapHandler { onTapped: box.view.tapSingleRow(row.r.row) }
            }
            Rectangle {
                visible: row.r.kind === "columns"
                objectName: "ticketPreviewColumns_" + row.r.row
                width: row.width
                height: visible ? columnsRow.implicitHeight + (row.r.bottomSpace || 0) : 0
                color: row.r.selected ? Theme.selectedRowSoft : "transparent"
                TicketItemColumns {
                    id: columnsRow
                    width: parent.width
                    entry: row.r
                    onPartTapped: box.view.tapColumnsRow(row.r.row)
                }
            }
            Dash { visible: row.r.kind === "dash" || !!row.r.dashAfter }
        }
    }
}
