import QtQuick
import Cashier.Kit
import Cashier.Options

// A group's name followed, for a required group, by a red tag.
Row {
    id: caption
    property string text: ""
    property bool required_: false
    property string tagText: ""
    readonly property real u: ScreenScale.factor
    spacing: 6 * u

    AppText {
        objectName: "groupName"
        text: caption.text
        font.pixelSize: 14 * caption.u
        font.bold: true
        color: Theme.textPrimary
    }
    Rectangle {
        objectName: "requiredTag"
        visible: caption.required_
        anchors.verticalCenter: parent.verticalCenter
        width: tag.implicitWidth + 8 * caption.u
        height: tag.implicitHeight + 2 * caption.u
        radius: 2 * caption.u
        color: Theme.negativeTint
        border.color: Theme.negative
        AppText {
            id: tag
            anchors.centerIn: parent
            text: caption.tagText
            font.pixelSize: 10 * caption.u
            color: Theme.negative
        }
    }
}
