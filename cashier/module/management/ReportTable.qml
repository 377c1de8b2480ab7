import QtQuick
import Cashier.Kit

// A report tab's list: the header row on the accent band, then one row per line, alternately
// shaded, the whole list scrolling as one. "date_not_found" stands in its centre when the tab has
// no list; an empty list leaves the header row alone.
Item {
    id: table
    objectName: "reportTable"
    // The header texts' keys and the columns' relative widths.
    property var headerKeys: []
    property var widths: []
    // Each line: a list of cell texts, or {texts, accent} for a line in the accent text colour.
    property var rows: []
    property bool showsNotFound: false

    Rectangle {
        id: header
        objectName: "reportTableHeader"
        width: table.width
        height: headerRow.height
        radius: ScreenScale.w(6)
        color: Theme.accent
        // Square lower corners: the list continues below.
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: parent.radius
            color: parent.color
        }
        ReportFlexRow {
            id: headerRow
            width: parent.width
            widths: table.widths
            texts: table.headerKeys.map(function(k) { return qsTrId(k) })
            textColor: Theme.white
            bold: true
        }
    }
    Rectangle {
        anchors { top: header.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
        color: Theme.white
    }
    ListView {
        id: list
        objectName: "reportTableList"
        anchors { top: header.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        visible: !table.showsNotFound
        model: table.showsNotFound ? [] : table.rows
        delegate: Rectangle {
            id: line
            required property var modelData
            required property int index
            // A plain line is the list of its texts; an accented one {texts, accent}.
            readonly property bool accent: modelData.accent === true
            width: list.width
            height: cells.height
            color: index % 2 === 0 ? Theme.white : Theme.surfaceGrey
            ReportFlexRow {
                id: cells
                objectName: "reportRow_" + line.index
                width: parent.width
                widths: table.widths
                texts: line.modelData.texts !== undefined ? line.modelData.texts : line.modelData
                textColor: line.accent ? Theme.accent : Theme.textPrimary
            }
        }
    }
    AppText {
        objectName: "reportNotFound"
        visible: table.showsNotFound
        anchors.centerIn: list
        text: qsTrId("date_not_found")
        size: AppText.Emphasis
        color: Theme.textHint
    }
}
