import QtQuick
import Cashier.Kit

// A line of an order detail section: the caption in grey at the left, the value at the right
// ("--" when it has none).
Item {
    id: row
    property string label: ""
    property var value
    readonly property string shownValue: value === null || value === undefined || value === "" ? "--" : String(value)
    width: parent ? parent.width : 0
    implicitHeight: ScreenScale.w(30)
    AppText {
        id: caption
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        text: row.label
        size: AppText.Body
        color: Theme.textSecondary
    }
    AppText {
        anchors { left: caption.right; leftMargin: ScreenScale.w(12); right: parent.right; verticalCenter: parent.verticalCenter }
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideRight
        text: row.shownValue
        textFormat: Text.PlainText
        size: AppText.Body
        color: Theme.textPrimary
    }
}
