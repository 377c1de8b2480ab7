import QtQuick
import Cashier.Kit

// A half-row of the goods editor: the label on the left (with the red required mark), the content
// on the right, a thin rule under it. It redraws when the controller announces its refresh key.
Item {
    id: cell
    property QtObject logic: null
    property string refreshKey: ""
    property string labelKey: ""
    property bool required: false
    property bool ruled: true
    // Counts the announcements of the refresh key; bindings that read the controller name it.
    property int revision: 0
    default property alias content: box.data
    readonly property real labelWidth: label.width

    width: parent ? parent.width : 0
    height: ScreenScale.w(52)

    Connections {
        target: cell.logic
        function onUpdated(keys) {
            if (cell.refreshKey.length > 0 && keys.indexOf(cell.refreshKey) >= 0)
                cell.revision++
        }
    }
    Row {
        id: label
        // Anchored at the leading edge, as the box beside it is: a right-to-left layout flips both.
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        AppText {
            visible: cell.required
            text: "*"
            color: Theme.negativeBright
            size: AppText.Body
        }
        AppText {
            text: cell.labelKey.length > 0 ? qsTrId(cell.labelKey) : ""
            color: Theme.textPrimary
            size: AppText.Body
        }
    }
    Item {
        id: box
        anchors { left: label.right; leftMargin: ScreenScale.w(12); right: parent.right; top: parent.top; bottom: parent.bottom }
    }
    Rectangle {
        visible: cell.ruled
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.divider
    }
}
