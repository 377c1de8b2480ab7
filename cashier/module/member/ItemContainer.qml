import QtQuick
import Cashier.Kit

// One row of a member form: the label right-aligned in 8 parts of the width (after a red "*"
// when required, followed by "："), the field in the other 36. A label too long for its part (in
// some languages) takes a second line, and the field stays beside its middle.
Item {
    id: row
    property string label: ""
    property bool required: false
    default property alias content: field.data

    width: parent ? parent.width : 0
    height: Math.max(labelBox.height, field.y + field.childrenRect.height)

    Row {
        id: labelBox
        width: row.width * 8 / 44
        height: Math.max(ScreenScale.w(32), labelText.implicitHeight + ScreenScale.w(4))
        layoutDirection: Qt.RightToLeft
        AppText {
            id: labelText
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, labelBox.width - (mark.visible ? mark.implicitWidth : 0))
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.WordWrap
            text: qsTrId("label_colon").arg(row.label)
            size: 13
            color: Theme.textPrimary
        }
        AppText {
            id: mark
            anchors.verticalCenter: parent.verticalCenter
            visible: row.required
            text: "*"
            size: 13
            color: Theme.negativeSoft
        }
    }
    Item {
        id: field
        x: labelBox.width + ScreenScale.w(10)
        y: Math.max(0, (labelBox.height - ScreenScale.w(32)) / 2)
        width: row.width - x
        height: childrenRect.height
    }
}
