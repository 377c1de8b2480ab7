import QtQuick
import QtQuick.Controls
import Cashier.AppBar
import Cashier.Kit

// The data-sync dialog: a card with its title, the bar and the percentage under it. It has no
// buttons; it closes itself once its controller has loaded the catalogue.
Item {
    id: root
    objectName: "progressDialog"
    required property ProgressDialogLogic logic
    property bool _started: false

    implicitWidth: ScreenScale.w(360)
    // A title that takes two lines makes the card taller, not cut.
    implicitHeight: Math.max(ScreenScale.w(150), content.implicitHeight + ScreenScale.w(48))

    // The run starts after the first frame, while the view is still shown.
    Connections {
        target: root.Window.window
        enabled: !root._started
        function onFrameSwapped() {
            if (root._started || !root.logic)
                return
            root._started = true
            root.logic.syncInfo()
        }
    }
    Connections {
        target: root.logic
        function onCloseRequested() { Dialogs.closeSelf(root) }
    }

    Column {
        id: content
        anchors.centerIn: parent
        width: parent.width - ScreenScale.w(48)
        spacing: ScreenScale.w(18)

        Text {
            objectName: "progressDialogTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTrId("synchronizingServerData")
            font.pixelSize: ScreenScale.w(16)
            font.bold: true
            color: Theme.textPrimary
        }
        Rectangle {
            objectName: "progressDialogBar"
            width: parent.width
            height: ScreenScale.w(8)
            radius: height / 2
            color: Theme.surfaceTrack
            Rectangle {
                objectName: "progressDialogBarFill"
                width: parent.width * (root.logic ? root.logic.progress : 0)
                height: parent.height
                radius: height / 2
                color: Theme.accentDeep
            }
        }
        Text {
            objectName: "progressDialogPercent"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.logic ? root.logic.percentText : "0.0%"
            font.pixelSize: ScreenScale.w(14)
            color: Theme.textSecondary
        }
    }
}
