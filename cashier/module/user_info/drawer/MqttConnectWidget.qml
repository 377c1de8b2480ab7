import QtQuick
import Cashier.Kit

// The MQTT link's row: "linkStatus" and the link's state, blue while connected, orange-red in a
// red frame while not; a tap while not connected reconnects.
Item {
    id: row
    objectName: "mqttConnectWidget"
    property bool connected: false
    property string stateText: ""
    signal tapped()
    height: ScreenScale.w(48)
    MouseArea { anchors.fill: parent; onClicked: if (!row.connected) row.tapped() }
    AppIcon {
        id: icon
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        name: "assets/images/personal_mqtt_icon.png"
    }
    AppText {
        anchors { left: icon.right; leftMargin: ScreenScale.w(10); verticalCenter: parent.verticalCenter }
        text: qsTrId("linkStatus")
        size: 15
        color: Theme.textPrimary
    }
    Rectangle {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: stateLabel.implicitWidth + ScreenScale.w(16)
        height: ScreenScale.w(24)
        radius: ScreenScale.w(4)
        color: Theme.white
        border.width: row.connected ? 0 : 1
        border.color: Theme.negative
        AppText {
            id: stateLabel
            objectName: "mqttStateText"
            anchors.centerIn: parent
            text: row.stateText
            size: 13
            color: row.connected ? Theme.accent : Theme.warning
        }
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.divider
    }
}
