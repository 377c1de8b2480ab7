import QtQuick
import Cashier.Kit

// One row of the voice settings page: a bold title over a grey description on the left, the
// switch on the right, and an optional divider at the bottom.
Item {
    id: row
    property string title: ""
    property string description: ""
    property string detailText: ""
    property bool value: false
    property bool divider: true
    property string switchName: ""
    signal toggled(bool value)
    signal detailClicked()

    width: parent ? parent.width : 0
    implicitHeight: texts.implicitHeight + ScreenScale.w(36)

    Column {
        id: texts
        anchors.left: parent.left
        anchors.leftMargin: ScreenScale.w(20)
        anchors.right: toggle.left
        anchors.rightMargin: ScreenScale.w(24)
        anchors.verticalCenter: parent.verticalCenter
        spacing: ScreenScale.w(6)
        AppText {
            width: parent.width
            text: row.title
            wrapMode: Text.WordWrap
            size: 15
            font.bold: true
            color: Theme.textPrimary
        }
        // The description wraps in the room left of the switch; the link follows it on its last
        // line where it fits, else starts a line of its own, so it never leaves the row.
        Flow {
            width: parent.width
            spacing: ScreenScale.w(6)
            // Their one-line widths are measured apart from the texts: a wrapped text whose width
            // follows its own natural width loops in a mirrored flow.
            AppTextMetrics {
                id: descriptionLine
                text: row.description
                size: AppText.Caption
            }
            AppTextMetrics {
                id: detailLine
                text: row.detailText
                size: AppText.Caption
            }
            AppText {
                width: Math.min(Math.ceil(descriptionLine.advanceWidth) + 1, parent.width)
                text: row.description
                wrapMode: Text.WordWrap
                size: AppText.Caption
                color: Theme.textHint
            }
            AppText {
                objectName: row.switchName + "Detail"
                visible: row.detailText.length > 0
                width: Math.min(Math.ceil(detailLine.advanceWidth) + 1, parent.width)
                text: row.detailText
                wrapMode: Text.WordWrap
                size: AppText.Caption
                color: Theme.accent
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -ScreenScale.w(6)
                    onClicked: row.detailClicked()
                }
            }
        }
    }
    CustomWithTextSwitchButton {
        id: toggle
        objectName: row.switchName
        anchors.right: parent.right
        anchors.rightMargin: ScreenScale.w(20)
        anchors.verticalCenter: parent.verticalCenter
        value: row.value
        onChanged: value => row.toggled(value)
    }
    Rectangle {
        visible: row.divider
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: ScreenScale.w(20)
        anchors.rightMargin: ScreenScale.w(20)
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.divider
    }
}
