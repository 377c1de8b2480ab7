import QtQuick
import Cashier.Kit

// The alert of DialogUtils::showAlertDialog: the title when one is given (emphasised; the content
// then plain), the content, and one or two buttons. Confirm never closes the alert itself. Esc and
// the back key do what its cancel does, or, on an alert of one button (a notice to acknowledge),
// what that button does.
Item {
    id: root
    objectName: "alertDialog"
    property QtObject actions: null
    readonly property var texts: actions ? actions.texts : ({})

    implicitWidth: ScreenScale.w(420)
    implicitHeight: column.implicitHeight + ScreenScale.w(48)

    Column {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: ScreenScale.w(24) }
        spacing: ScreenScale.w(16)
        Text {
            objectName: "alertTitle"
            visible: root.texts.hasTitle === true
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.texts.title || ""
            font.pixelSize: ScreenScale.w(17)
            font.bold: true
            color: Theme.textDark
        }
        Text {
            objectName: "alertContent"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.texts.content || ""
            font.pixelSize: ScreenScale.w(root.texts.hasTitle === true ? 14 : 16)
            font.bold: root.texts.hasTitle !== true
            color: Theme.textPrimary
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: ScreenScale.w(16)
            DialogButton {
                objectName: "alertCancel"
                visible: root.texts.single !== true
                width: ScreenScale.w(140)
                text: root.texts.negative || ""
                dialogCancel: true
                onClicked: root.actions.trigger("cancel")
            }
            DialogButton {
                objectName: "alertConfirm"
                width: ScreenScale.w(140)
                filled: true
                text: root.texts.positive || ""
                dialogCancel: root.texts.single === true
                onClicked: root.actions.trigger("confirm")
            }
        }
    }
}
