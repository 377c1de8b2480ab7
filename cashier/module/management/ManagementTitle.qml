import QtQuick
import Cashier.Kit

// A report tab's title bar: its range control with the query button, then export and, on the tabs
// that have one, the print button. Export and print each ask their permission first (in the
// controller).
Rectangle {
    id: bar
    objectName: "reportTitle"
    property var logic: null
    // The print button's label key; empty: the tab has no print button.
    property string printKey: ""
    // The tab's own fields (an area drop-down, a name search), after the range control.
    property alias fields: fieldRow.data

    implicitHeight: ScreenScale.w(64)
    color: Theme.surfacePage

    Row {
        anchors { left: parent.left; leftMargin: ScreenScale.w(16); verticalCenter: parent.verticalCenter }
        spacing: ScreenScale.w(12)
        TimeView {
            anchors.verticalCenter: parent.verticalCenter
            logic: bar.logic
        }
        Row {
            id: fieldRow
            visible: children.length > 0
            anchors.verticalCenter: parent.verticalCenter
            spacing: ScreenScale.w(12)
        }
        DialogButton {
            objectName: "reportQuery"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(ScreenScale.w(80), queryText.implicitWidth + ScreenScale.w(24))
            height: ScreenScale.w(40)
            filled: true
            text: qsTrId("query")
            onClicked: if (bar.logic) bar.logic.query()
            AppText { id: queryText; visible: false; text: qsTrId("query"); size: AppText.Emphasis }
        }
    }
    Row {
        anchors { right: parent.right; rightMargin: ScreenScale.w(16); verticalCenter: parent.verticalCenter }
        spacing: ScreenScale.w(12)
        DialogButton {
            objectName: "reportExport"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(ScreenScale.w(80), exportText.implicitWidth + ScreenScale.w(24))
            height: ScreenScale.w(40)
            text: qsTrId("form_export")
            onClicked: if (bar.logic) bar.logic.exportWithPermission()
            AppText { id: exportText; visible: false; text: qsTrId("form_export"); size: AppText.Emphasis }
        }
        DialogButton {
            objectName: "reportPrint"
            visible: bar.printKey !== ""
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(ScreenScale.w(80), printText.implicitWidth + ScreenScale.w(24))
            height: ScreenScale.w(40)
            filled: true
            text: bar.printKey !== "" ? qsTrId(bar.printKey) : ""
            onClicked: if (bar.logic) bar.logic.printWithPermission()
            AppText { id: printText; visible: false; text: parent.text; size: AppText.Emphasis }
        }
    }
}
