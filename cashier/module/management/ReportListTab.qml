import QtQuick
import Cashier.Kit

// A list tab of the reports: the title bar (with the tab's own fields, given as children), the
// business-day window line while the business date is queried, the totals band and the list.
Rectangle {
    id: tab
    property var logic: null
    property string printKey: ""
    property int totalsLines: 0
    property alias headerKeys: table.headerKeys
    property alias widths: table.widths
    property alias rows: table.rows
    property alias showsNotFound: table.showsNotFound
    // The title bar's own fields, between the range control and the query button.
    default property alias titleFields: title.fields
    color: Theme.surfacePage

    ManagementTitle {
        id: title
        width: tab.width
        logic: tab.logic
        printKey: tab.printKey
    }
    AppText {
        id: window
        objectName: "reportBusinessTimeRange"
        visible: tab.logic && tab.logic.showsBusinessTimeRange
        anchors { top: title.bottom; left: parent.left; leftMargin: ScreenScale.w(16) }
        height: visible ? ScreenScale.w(28) : 0
        verticalAlignment: Text.AlignVCenter
        text: tab.logic ? tab.logic.businessTimeRangeText : ""
        size: AppText.Body
        color: Theme.textSecondary
    }
    Rectangle {
        id: rule
        anchors { top: window.bottom; left: parent.left; right: parent.right }
        height: ScreenScale.w(8)
        color: Theme.surfaceGrey
    }
    TotalTitleInfo {
        id: totals
        anchors { top: rule.bottom; left: parent.left; right: parent.right }
        pairs: tab.logic ? tab.logic.totals : []
        maximumLines: tab.totalsLines
    }
    ReportTable {
        id: table
        anchors { top: totals.bottom; left: parent.left; right: parent.right; bottom: parent.bottom
                  margins: ScreenScale.w(16) }
    }
}
