import QtQuick
import Cashier.Kit

// One row of a member form: the label right-aligned in 8 parts of the width (after a red "*"
// when required, followed by "："), the field in the other 36.
Item {
    id: row
    property string label: ""
    property bool required: false
    default property alias content: field.data

    width: parent ? parent.width : 0
    height: Math.max(ScreenScale.w(32), field.childrenRect.height)

    Row {
        id: labelBox
        width: row.width * 8 / 44
        height: ScreenScale.w(32)
        layoutDirection: Qt.RightToLeft
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: row.label + "："
            font.family: Theme.fontFamily
            font.pixelSize: ScreenScale.w(13)
            color: Theme.textPrimary
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: row.required
            text: "*"
            font.family: Theme.fontFamily
            font.pixelSize: ScreenScale.w(13)
            color: Theme.errorRed
        }
    }
    Item {
        id: field
        x: labelBox.width + ScreenScale.w(10)
        width: row.width - x
        height: childrenRect.height
    }
}
