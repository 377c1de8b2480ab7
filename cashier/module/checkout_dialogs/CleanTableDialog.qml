import QtQuick
import Cashier.CheckoutDialogs
import Cashier.Kit

// A confirmation before a table is cleared: the opener's action runs on "determine" and closes the
// dialog itself.
Rectangle {
    id: root
    objectName: "cleanTableDialog"
    required property QtObject actions
    required property string title
    required property string content

    implicitWidth: ScreenScale.w(475)
    implicitHeight: body.implicitHeight + ScreenScale.w(40)
    color: Theme.white
    radius: ScreenScale.w(10)

    DialogCloseMark {
        objectName: "cleanTableClose"
        anchors { right: parent.right; top: parent.top; margins: ScreenScale.w(16) }
        size: 18
        onTapped: Dialogs.closeSelf(root)
    }
    Column {
        id: body
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: ScreenScale.w(20) }
        spacing: ScreenScale.w(16)
        Text {
            objectName: "cleanTableTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.title
            font.pixelSize: ScreenScale.w(18)
            font.bold: true
            color: Theme.textDark
        }
        Text {
            objectName: "cleanTableContent"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.content
            font.pixelSize: ScreenScale.w(14)
            color: Theme.textSecondary
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: ScreenScale.w(16)
            DialogButton { objectName: "cleanTableCancel"; width: ScreenScale.w(150); text: qsTrId("cancel"); onClicked: Dialogs.closeSelf(root) }
            DialogButton {
                objectName: "cleanTableConfirm"
                width: ScreenScale.w(150)
                filled: true
                text: qsTrId("determine")
                onClicked: if (root.actions) root.actions.trigger("confirm")
            }
        }
    }
}
