import QtQuick
import Cashier.Kit
import Cashier.CallFoodPickUp

// The add-by-address dialog: the typed address and, once something is typed, the connect link.
LargeScreenDialogFrame {
    id: dialog
    objectName: "largeScreenViaIp"
    property QtObject logic: null
    namePrefix: "largeScreenViaIp"
    title: qsTrId("large_screen_add_device_via_ip")
    onCloseTapped: dialog.logic.close()

    Connections {
        target: dialog.logic
        function onUnfocus() { ipInput.focus = false }
    }

    AppText {
        id: heading
        anchors { left: parent.left; leftMargin: ScreenScale.w(24); top: parent.top; topMargin: ScreenScale.w(28) }
        text: qsTrId("large_screen_add_device_input_ip_connect")
        size: AppText.Emphasis
        font.bold: true
        color: Theme.textPrimary
    }
    Rectangle {
        anchors {
            left: parent.left; right: parent.right; top: heading.bottom
            leftMargin: ScreenScale.w(24); rightMargin: ScreenScale.w(24); topMargin: ScreenScale.w(20)
        }
        height: ScreenScale.w(48)
        radius: ScreenScale.w(6)
        color: Theme.surfaceLight
        AppText {
            id: label
            anchors { left: parent.left; leftMargin: ScreenScale.w(14); verticalCenter: parent.verticalCenter }
            text: qsTrId("large_screen_connect_setting_ip")
            size: AppText.Body
            color: Theme.textPrimary
        }
        AppTextInput {
            id: ipInput
            objectName: "largeScreenIpInput"
            anchors {
                left: label.right; right: connectLink.left; top: parent.top; bottom: parent.bottom
                leftMargin: ScreenScale.w(16); rightMargin: ScreenScale.w(12)
            }
            verticalAlignment: TextInput.AlignVCenter
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            size: AppText.Body
            color: Theme.textPrimary
            clip: true
            onTextEdited: dialog.logic.ipText = text
            Text {
                anchors.verticalCenter: parent.verticalCenter
                visible: ipInput.text.length === 0
                text: qsTrId("large_screen_add_device_input_ip_hint")
                font: ipInput.font
                color: Theme.textPlaceholder
            }
        }
        AppText {
            id: connectLink
            objectName: "largeScreenIpConnect"
            anchors { right: parent.right; rightMargin: ScreenScale.w(14); verticalCenter: parent.verticalCenter }
            visible: dialog.logic ? dialog.logic.ipText.length > 0 : false
            text: qsTrId("large_screen_connect")
            size: AppText.Body
            color: Theme.accent
            TapHandler { onTapped: dialog.logic.connectTapped() }
        }
    }
}
