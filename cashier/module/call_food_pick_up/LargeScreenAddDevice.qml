import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier.CallFoodPickUp

// The add dialog: the same-network hint, the search line with its spinner, the screens found so
// far (each connects or disconnects from its right-hand text), and the way to add by address.
LargeScreenDialogFrame {
    id: dialog
    objectName: "largeScreenAddDevice"
    property QtObject logic: null
    namePrefix: "largeScreenAdd"
    title: qsTrId("large_screen_add_smart_tv")
    onCloseTapped: dialog.logic.close()

    Rectangle {
        id: hint
        width: parent.width
        height: ScreenScale.w(34)
        color: Theme.warningTintStrong
        AppText {
            anchors { left: parent.left; leftMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
            text: qsTrId("large_screen_add_device_tips")
            size: 13
            color: Theme.textSecondary
        }
    }
    Row {
        id: searching
        anchors { left: parent.left; leftMargin: ScreenScale.w(20); top: hint.bottom; topMargin: ScreenScale.w(12) }
        spacing: ScreenScale.w(8)
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("large_screen_add_device_title")
            size: 15
            font.bold: true
            color: Theme.textPrimary
        }
        BusyIndicator {
            anchors.verticalCenter: parent.verticalCenter
            width: ScreenScale.w(20)
            height: width
            running: true
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("large_screen_add_device_title_tips")
            size: 13
            color: Theme.textHint
        }
    }
    ListView {
        id: found
        objectName: "largeScreenFoundList"
        anchors {
            left: parent.left; right: parent.right; top: searching.bottom; bottom: footer.top
            leftMargin: ScreenScale.w(20); rightMargin: ScreenScale.w(20); topMargin: ScreenScale.w(8)
        }
        clip: true
        model: dialog.logic ? dialog.logic.devices : []
        delegate: Item {
            id: row
            required property int index
            required property var modelData
            objectName: "largeScreenFound_" + index
            width: found.width
            height: ScreenScale.w(40)
            AppText {
                anchors { left: parent.left; right: action.left; rightMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
                text: row.modelData.deviceIp + " " + row.modelData.deviceType
                elide: Text.ElideRight
                size: AppText.Body
                color: Theme.textPrimary
            }
            AppText {
                id: action
                objectName: "largeScreenFoundAction_" + row.index
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                text: row.modelData.connected ? qsTrId("large_screen_disconnect") : qsTrId("large_screen_connect")
                size: AppText.Body
                color: row.modelData.connected ? Theme.negativeSoft : Theme.accent
                TapHandler { onTapped: dialog.logic.rowAction(row.index) }
            }
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 1
                color: Theme.divider
            }
        }
    }
    Row {
        id: footer
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: ScreenScale.w(16) }
        AppText {
            text: qsTrId("large_screen_not_find_device_tips")
            size: 13
            color: Theme.textHint
        }
        AppText {
            objectName: "largeScreenViaIpLink"
            text: qsTrId("large_screen_add_device_via_ip")
            size: 13
            color: Theme.accent
            TapHandler { onTapped: dialog.logic.openViaIp() }
        }
    }
}
