import QtQuick
import Cashier.Kit

// The small overlay alert: a card at least minHeight high with the title (when not empty), the
// message (emphasised) and two buttons. The buttons never close the card themselves.
Rectangle {
    id: root
    objectName: "simpleAlertDialog"
    property QtObject actions: null
    readonly property var texts: actions ? actions.texts : ({})
    implicitWidth: ScreenScale.w(320)
    implicitHeight: Math.max(ScreenScale.w(texts.minHeight || 146), column.implicitHeight + ScreenScale.w(32))
    radius: ScreenScale.w(8)
    color: Theme.white
    border.color: Theme.black10

    Column {
        id: column
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: ScreenScale.w(16) }
        spacing: ScreenScale.w(14)
        Text {
            objectName: "simpleAlertTitle"
            visible: (root.texts.title || "") !== ""
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.texts.title || ""
            font.pixelSize: ScreenScale.w(15)
            color: Theme.textSecondary
        }
        Text {
            objectName: "simpleAlertMessage"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.texts.message || ""
            font.pixelSize: ScreenScale.w(16)
            font.bold: true
            color: Theme.textPrimary
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: ScreenScale.w(12)
            DialogButton {
                objectName: "simpleAlertCancel"
                width: ScreenScale.w(120)
                text: root.texts.negative || ""
                onClicked: root.actions.trigger("cancel")
            }
            DialogButton {
                objectName: "simpleAlertConfirm"
                width: ScreenScale.w(120)
                filled: true
                text: root.texts.positive || ""
                onClicked: root.actions.trigger("confirm")
            }
        }
    }
}
