import QtQuick
import Cashier.Kit

// One labelled line of a set-meal form: the label on the left third (a red "*" in front when the
// entry is required), the control right-aligned in the remaining two thirds, a divider under it
// unless it is the last line.
Item {
    id: line
    property string labelKey: ""
    property bool required: false
    property bool last: false
    default property alias content: control.data

    width: parent ? parent.width : 0
    height: ScreenScale.w(50)

    Row {
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        width: parent.width / 3
        AppText {
            visible: line.required
            text: "*"
            color: Theme.negativeBright
            size: AppText.Body
        }
        AppText {
            text: qsTrId(line.labelKey)
            color: Theme.textPrimary
            size: AppText.Body
        }
    }
    Item {
        id: control
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: parent.width * 2 / 3
    }
    Rectangle {
        visible: !line.last
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.divider
    }
}
