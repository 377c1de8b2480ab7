import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier.CallFoodPickUp

// The connecting dialog: a spinner, the text, and cancel. It closes on success, on cancel and
// after 15 s without success (LargeScreenAddDeviceLoadingState).
Rectangle {
    id: dialog
    objectName: "largeScreenConnecting"
    property QtObject logic: null
    implicitWidth: ScreenScale.w(225)
    implicitHeight: ScreenScale.w(225)
    radius: ScreenScale.w(15)
    color: Theme.white
    border.width: Math.max(1, ScreenScale.w(1))
    border.color: Theme.black10

    Column {
        anchors.centerIn: parent
        spacing: ScreenScale.w(16)
        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            width: ScreenScale.w(48)
            height: width
            running: true
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("large_screen_connecting")
            size: 15
            color: Theme.textPrimary
        }
        DialogButton {
            objectName: "largeScreenConnectingCancel"
            anchors.horizontalCenter: parent.horizontalCenter
            width: ScreenScale.w(120)
            text: qsTrId("cancel")
            onClicked: dialog.logic.cancel()
        }
    }
}
