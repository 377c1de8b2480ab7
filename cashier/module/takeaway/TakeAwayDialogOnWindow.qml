import QtQuick
import Cashier.Kit
import Cashier.Takeaway

// A store operation (binding or unbinding a platform store) goes on in the system browser: the
// primary button opens its page; once it was opened the second button refreshes the binding and
// closes, before that it only closes. The close icon refreshes the dialog's own platform.
Rectangle {
    id: dialog
    objectName: "takeAwayDialogOnWindow"

    required property string url
    required property string takeAwayType
    required property string platformType
    required property string clientType

    implicitWidth: Dialogs.screenWidth * 0.6
    implicitHeight: body.implicitHeight + ScreenScale.w(64)
    color: Theme.white
    radius: ScreenScale.w(10)

    TakeAwayDialogOnWindowState {
        id: state
        url: dialog.url
        takeAwayType: dialog.takeAwayType
        platformType: dialog.platformType
        onFinished: Dialogs.closeSelf(dialog)
    }

    DialogCloseMark {
        objectName: "takeAwayDialogOnWindowClose"
        anchors { right: parent.right; top: parent.top; margins: ScreenScale.w(16) }
        size: 20
        onTapped: state.closeIcon()
    }
    Column {
        id: body
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: ScreenScale.w(40) }
        spacing: ScreenScale.w(36)
        AppText {
            objectName: "takeAwayDialogOnWindowMessage"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTrId("dialog_jumpToBrowser").replace("%s", dialog.clientType)
            size: AppText.Amount
            font.bold: true
            color: Theme.textPrimary
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: ScreenScale.w(24)
            DialogButton {
                objectName: "takeAwayDialogOnWindowOpen"
                width: ScreenScale.w(280)
                filled: true
                text: qsTrId("dialog_jumpToBrowserOperate").replace("%s", dialog.clientType)
                onClicked: state.open()
            }
            DialogButton {
                objectName: "takeAwayDialogOnWindowSecond"
                width: ScreenScale.w(280)
                outlined: true
                border.color: state.opened ? Theme.accent : Theme.borderInput
                text: state.opened ? qsTrId("dialog_operateAndRefresh") : qsTrId("cancel")
                onClicked: state.opened ? state.operateAndRefresh() : Dialogs.closeSelf(dialog)
            }
        }
    }
}
