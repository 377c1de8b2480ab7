import QtQuick
import Cashier.Kit

// The range control of a report tab: a white box with the time-type drop-down, a separator and
// the range text with its arrow. A tap on the box outside the drop-down picks a new range; a
// drop-down choice changes which time of an order the range applies to.
Rectangle {
    id: view
    objectName: "reportTimeView"
    // The tab's controller (a report tab logic).
    property var logic: null

    implicitWidth: row.implicitWidth + ScreenScale.w(24)
    implicitHeight: ScreenScale.w(40)
    radius: ScreenScale.w(6)
    color: Theme.white
    border.color: Theme.borderLight

    MouseArea {
        anchors.fill: parent
        onClicked: if (view.logic) view.logic.pickRange()
    }
    Row {
        id: row
        anchors { left: parent.left; leftMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
        spacing: ScreenScale.w(10)
        SelectedMenuDropView {
            id: timeType
            objectName: "reportTimeType"
            anchors.verticalCenter: parent.verticalCenter
            // Built once for the view; a view built anew starts from the controller's label.
            readonly property var choices: view.logic ? view.logic.timeTypeChoices : []
            defaultText: view.logic ? view.logic.selectTimeTitle : ""
            menuItems: choices.map(function(c) { return c.label })
            selectedAction: function(position) {
                if (view.logic && position >= 0 && position < choices.length)
                    view.logic.changeQueryTimeType(choices[position].code)
            }
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 1
            height: ScreenScale.w(20)
            color: Theme.divider
        }
        AppText {
            objectName: "reportTimeRange"
            anchors.verticalCenter: parent.verticalCenter
            text: view.logic ? view.logic.selectTime : ""
            size: AppText.Body
            color: Theme.textPrimary
        }
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "assets/images/report_time_arrow_icon.png"
        }
    }
}
