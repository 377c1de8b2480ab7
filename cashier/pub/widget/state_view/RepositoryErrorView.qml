import QtQuick
import Cashier.Kit

// The error face of a failed server call, by its kind: network, server, data parser, or any other.
Item {
    id: root
    objectName: "repositoryErrorView"
    property int errorType: 1
    // The server's message of a refusal, shown in place of the face's hint when given.
    property string message: ""
    signal refresh()

    // The face says the server's message itself: the toast the failed request showed with the same
    // words goes, so that the cashier reads it once, and not drawn across the face's icon.
    function takeOverToast() {
        if (root.visible && root.message.length > 0 && Toasts.visible && Toasts.text === root.message)
            Toasts.dismiss()
    }
    onVisibleChanged: takeOverToast()
    onMessageChanged: takeOverToast()
    Connections {
        target: Toasts
        function onChanged() { root.takeOverToast() }
    }

    // netConnectError 0, serverError 1, dataParserError 2; anything else is unknown.
    readonly property var face: errorType === 0 ? { icon: "assets/images/state_view_net_error.png", heading: QT_TRID_NOOP("theNetworkIsNotSmooth"), hint: QT_TRID_NOOP("pleaseCheckTheNetworkConnection"), name: "netError" }
        : errorType === 1 ? { icon: "assets/images/state_view_server_error.png", heading: QT_TRID_NOOP("theServerHasAnError"), hint: QT_TRID_NOOP("pleaseContactMaintenancePersonnel"), name: "serverError" }
        : errorType === 2 ? { icon: "assets/images/state_view_data_error.png", heading: QT_TRID_NOOP("dataParsingException"), hint: QT_TRID_NOOP("pleaseContactTheDeveloper"), name: "dataParserError" }
        : { icon: "assets/images/state_view_unknown_error.png", heading: QT_TRID_NOOP("getLost"), hint: QT_TRID_NOOP("pleaseContactTheDeveloper"), name: "unKnowError" }

    Column {
        anchors.centerIn: parent
        spacing: ScreenScale.w(10)
        AppIcon {
            objectName: "errorIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            name: root.face.icon
            size: 72
        }
        Text {
            objectName: "errorHeading"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId(root.face.heading)
            property string face: root.face.name
            font.pixelSize: ScreenScale.w(16)
            font.bold: true
            color: Theme.textPrimary
        }
        Text {
            objectName: "errorHint"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.message.length > 0 ? root.message : qsTrId(root.face.hint)
            width: Math.max(0, Math.min(implicitWidth, root.width - ScreenScale.w(40)))
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: ScreenScale.w(13)
            color: Theme.textHint
        }
        DialogButton {
            objectName: "errorRefresh"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("refresh")
            onClicked: root.refresh()
        }
    }
}
