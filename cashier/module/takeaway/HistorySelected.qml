import QtQuick
import Cashier.Kit
import Cashier.Takeaway

// The history tab's time range: the chosen range (empty without one) and an arrow; a tap asks
// for the range picker.
Rectangle {
    id: box
    property TakeAwayListLogic list: null
    signal pickRequested()
    width: ScreenScale.w(300)
    radius: ScreenScale.w(4)
    color: Theme.white
    border.width: 1
    border.color: Theme.borderLight
    AppText {
        objectName: "takeAwayRangeText"
        anchors { left: parent.left; leftMargin: ScreenScale.w(10); right: arrow.left; verticalCenter: parent.verticalCenter }
        text: box.list ? box.list.selectTime : ""
        elide: Text.ElideRight
        size: 13
        color: Theme.textPrimary
    }
    AppIcon {
        id: arrow
        anchors { right: parent.right; rightMargin: ScreenScale.w(8); verticalCenter: parent.verticalCenter }
        name: "assets/images/report_time_arrow_icon.png"
        size: 20
    }
    MouseArea {
        anchors.fill: parent
        onClicked: box.pickRequested()
    }
}
