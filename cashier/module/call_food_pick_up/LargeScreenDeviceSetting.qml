import QtQuick
import Cashier.Kit
import Cashier.CallFoodPickUp

// One screen's connection settings: its card, its address with the state and the disconnect or
// reconnect action, and delete.
LargeScreenDialogFrame {
    id: dialog
    objectName: "largeScreenDeviceSetting"
    property QtObject logic: null
    readonly property bool connected: logic ? logic.connected : false
    namePrefix: "largeScreenSetting"
    title: qsTrId("large_screen_connect_setting")
    onCloseTapped: dialog.logic.close()

    Rectangle {
        id: card
        anchors {
            left: parent.left; right: parent.right; top: parent.top
            leftMargin: ScreenScale.w(24); rightMargin: ScreenScale.w(24); topMargin: ScreenScale.w(20)
        }
        height: ScreenScale.w(84)
        radius: ScreenScale.w(8)
        color: Theme.surfaceLight
        Row {
            anchors { left: parent.left; leftMargin: ScreenScale.w(16); verticalCenter: parent.verticalCenter }
            spacing: ScreenScale.w(14)
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "assets/images/large_screen_my_device_tv_icon.png"
            }
            AppText {
                objectName: "largeScreenSettingName"
                anchors.verticalCenter: parent.verticalCenter
                text: dialog.logic ? dialog.logic.deviceType : ""
                size: AppText.Emphasis
                font.bold: true
                color: Theme.textPrimary
            }
        }
    }
    Item {
        id: ipRow
        anchors {
            left: parent.left; right: parent.right; top: card.bottom
            leftMargin: ScreenScale.w(24); rightMargin: ScreenScale.w(24); topMargin: ScreenScale.w(16)
        }
        height: ScreenScale.w(44)
        AppText {
            id: ipLabel
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            text: qsTrId("large_screen_connect_setting_ip")
            size: AppText.Body
            color: Theme.textSecondary
        }
        AppIcon {
            id: stateIcon
            objectName: dialog.connected ? "largeScreenSettingConnectedIcon" : "largeScreenSettingErrorIcon"
            anchors { left: ipLabel.right; leftMargin: ScreenScale.w(16); verticalCenter: parent.verticalCenter }
            name: dialog.connected ? "assets/images/select_selected_icon.png" : "assets/images/large_screen_state_error_icon.png"
        }
        AppText {
            objectName: "largeScreenSettingIp"
            anchors { left: stateIcon.right; leftMargin: ScreenScale.w(8); verticalCenter: parent.verticalCenter }
            text: dialog.logic ? dialog.logic.deviceIp : ""
            size: AppText.Body
            color: Theme.textPrimary
        }
        AppText {
            objectName: "largeScreenSettingAction"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            text: dialog.connected ? qsTrId("large_screen_disconnect") : qsTrId("large_screen_re_connect")
            size: AppText.Body
            color: dialog.connected ? Theme.negativeSoft : Theme.accent
            TapHandler { onTapped: dialog.logic.stateAction() }
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 1
            color: Theme.divider
        }
    }
    DialogButton {
        objectName: "largeScreenSettingDelete"
        anchors { right: parent.right; bottom: parent.bottom; margins: ScreenScale.w(20) }
        width: ScreenScale.w(140)
        text: qsTrId("large_screen_connect_setting_device_delete")
        onClicked: dialog.logic.deleteTapped()
    }
}
