import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier.Intl
import Cashier.OrderDetail

// The wait of an open order's payment whose outcome is not known yet: a spinner on a blue square
// over "orderPayWait". No button: the dialog closes itself on the outcome or when the wait is over.
Item {
    id: dialog
    objectName: "queryStatusDialog"
    readonly property real u: ScreenScale.factor
    required property string busiOrderId
    required property string requestPayId
    required property var payId
    readonly property alias waitState: waitState

    implicitWidth: 475 * u
    implicitHeight: 288 * u

    QueryStatusDialogState { id: waitState }
    Component.onCompleted: waitState.start(dialog, dialog.busiOrderId, dialog.requestPayId, dialog.payId)
    Component.onDestruction: waitState.dispose()

    Column {
        anchors.centerIn: parent
        width: parent.width - 30 * dialog.u
        spacing: 16 * dialog.u
        Rectangle {
            objectName: "queryStatusSpinner"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 78 * dialog.u
            height: width
            radius: 6 * dialog.u
            color: Theme.accent
            BusyIndicator {
                anchors.centerIn: parent
                width: 68 * dialog.u
                height: width
                running: true
                // The indicator is drawn in the palette's dark and text colours: white on the blue.
                palette.dark: Theme.white
                palette.text: Theme.white
                palette.windowText: Theme.white
                palette.buttonText: Theme.white
            }
        }
        AppText {
            objectName: "queryStatusText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTrId("orderPayWait")
            font.pixelSize: 18 * dialog.u
            color: Theme.textPrimary
        }
    }
}
