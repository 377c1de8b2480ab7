import QtQuick
import Cashier.Kit
import Cashier.SellingCore

// A message with one acknowledge button across the bottom.
Item {
    id: dialog
    objectName: "iKnowDialog"
    required property string message
    // Esc and the back key acknowledge, as the button does.
    readonly property bool closesOnBack: true

    implicitWidth: ScreenScale.w(360)
    implicitHeight: messageText.implicitHeight + button.height

    Text {
        id: messageText
        objectName: "iKnowDialogMessage"
        width: parent.width
        padding: ScreenScale.w(32)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: dialog.message
        font.pixelSize: ScreenScale.w(16)
        font.bold: true
        color: Theme.textDark
    }
    DialogButton {
        id: button
        objectName: "iKnowDialogButton"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        filled: true
        squareTop: true
        text: qsTrId("dialog_iKnow")
        onClicked: Dialogs.closeSelf(dialog)
    }
}
