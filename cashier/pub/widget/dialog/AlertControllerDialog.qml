import QtQuick
import Cashier.Kit

// The one-button acknowledgement: a close mark (closes, runs nothing), the message and one
// filled button that runs the caller's action (which closes the dialog). At most 90 % of the
// screen high: a message longer than that (many lines of a notice) scrolls above the button.
Item {
    id: root
    objectName: "alertControllerDialog"
    required property QtObject actions
    readonly property var texts: actions ? actions.texts : ({})
    implicitWidth: ScreenScale.w(400)
    // The column's top and bottom margins around it.
    readonly property real margins: ScreenScale.w(44) + ScreenScale.w(24)
    implicitHeight: column.implicitHeight + margins

    DialogCloseMark {
        objectName: "alertControllerClose"
        anchors { right: parent.right; top: parent.top; margins: ScreenScale.w(14) }
        size: 16
        onTapped: root.actions.trigger("close")
    }
    Column {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: ScreenScale.w(24); topMargin: ScreenScale.w(44) }
        spacing: ScreenScale.w(24)
        Flickable {
            id: messageArea
            objectName: "alertControllerMessageArea"
            width: parent.width
            height: Math.min(message.implicitHeight,
                             Dialogs.screenHeight * 0.9 - root.margins - column.spacing - button.height)
            contentHeight: message.implicitHeight
            clip: true
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            Text {
                id: message
                objectName: "alertControllerMessage"
                width: messageArea.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.texts.message || ""
                font.pixelSize: ScreenScale.w(17)
                color: Theme.textPrimary
            }
        }
        DialogButton {
            id: button
            objectName: "alertControllerButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: ScreenScale.w(200)
            filled: true
            text: root.texts.button || ""
            onClicked: root.actions.trigger("confirm")
        }
    }
}
