import QtQuick
import Cashier.Kit

// The bill filter of the repayment dialog: the time range box, "search" and "reset".
Row {
    id: view
    objectName: "repaySelectView"
    property QtObject logic: null
    spacing: ScreenScale.w(12)

    Rectangle {
        objectName: "repayTimeBox"
        width: ScreenScale.w(330)
        height: ScreenScale.w(40)
        radius: ScreenScale.w(4)
        border.width: 1
        border.color: Theme.borderLight
        color: Theme.white
        AppText {
            objectName: "repayTimeText"
            anchors { left: parent.left; leftMargin: ScreenScale.w(12); right: timeArrow.left
                      rightMargin: ScreenScale.w(4); verticalCenter: parent.verticalCenter }
            text: view.logic ? view.logic.timeText : ""
            elide: Text.ElideRight
            size: AppText.Body
            color: Theme.textPrimary
        }
        AppIcon {
            id: timeArrow
            anchors { right: parent.right; rightMargin: ScreenScale.w(8); verticalCenter: parent.verticalCenter }
            name: "assets/images/report_time_arrow_icon.png"
        }
        MouseArea {
            anchors.fill: parent
            onClicked: view.logic.pickTime()
        }
    }
    DialogButton {
        objectName: "repaySearch"
        filled: true
        text: qsTrId("search")
        onClicked: view.logic.search()
    }
    DialogButton {
        objectName: "repayReset"
        text: qsTrId("reset")
        onClicked: view.logic.reset()
    }
}
