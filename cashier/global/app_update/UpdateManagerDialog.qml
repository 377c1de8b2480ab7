import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier

// A newer version is out: its description, then "download and update", and for an update that is
// not forced "not now" beside it (Esc does what "not now" does). A tap outside does not close it;
// a forced update offers no way past it. Downloading closes it with true, so the caller's next step
// (the rest of the login) does not run; "not now" closes it without a result after storing the day.
Rectangle {
    id: dialog
    objectName: "updateManagerDialog"
    required property string updateDesc
    required property string newUrl
    required property bool forceUpdate

    width: ScreenScale.w(480)
    height: column.height
    radius: ScreenScale.w(8)
    color: Theme.white

    UpdateManagerDialogState { id: state }

    Column {
        id: column
        width: parent.width
        topPadding: ScreenScale.w(24)
        bottomPadding: ScreenScale.w(24)
        spacing: ScreenScale.w(16)
        AppText {
            objectName: "updateTitle"
            x: ScreenScale.w(24)
            width: parent.width - ScreenScale.w(48)
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("dialog_discoverNewVersion")
            size: AppText.Title
            font.bold: true
            color: Theme.textDark
        }
        // A long description scrolls inside the dialog rather than pushing the buttons off screen.
        Flickable {
            objectName: "updateDescription"
            x: ScreenScale.w(24)
            width: parent.width - ScreenScale.w(48)
            height: Math.min(description.implicitHeight, ScreenScale.w(360))
            contentHeight: description.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            AppText {
                id: description
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                text: dialog.updateDesc
                size: 15
                lineHeight: 1.2
                color: Theme.textPrimary
            }
        }
        Item { width: 1; height: ScreenScale.w(4) }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: ScreenScale.w(16)
            DialogButton {
                objectName: "updateNotNow"
                // Esc and the back key do what this button does.
                readonly property bool dialogCloseMark: true
                signal tapped()
                visible: !dialog.forceUpdate
                width: ScreenScale.w(200)
                height: ScreenScale.w(48)
                text: qsTrId("dialog_notUpdate")
                onClicked: tapped()
                onTapped: {
                    state.decline()
                    Dialogs.closeSelf(dialog)
                }
            }
            DialogButton {
                objectName: "updateDownload"
                width: dialog.forceUpdate ? ScreenScale.w(250) : ScreenScale.w(200)
                height: dialog.forceUpdate ? ScreenScale.w(56) : ScreenScale.w(48)
                filled: true
                text: qsTrId("dialog_downloadUpdate")
                // Without an address there is nothing to fetch: the dialog stays.
                onClicked: {
                    if (dialog.newUrl.length === 0)
                        return
                    const url = dialog.newUrl
                    Dialogs.closeSelf(dialog, true)
                    state.downloadWindows(url)
                }
            }
        }
    }
}
