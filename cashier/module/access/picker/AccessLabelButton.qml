import QtQuick
import Cashier.Kit

// A page button of a group bar: dark while it can page, light grey (and deaf) while it cannot.
Item {
    id: button
    property string icon: ""
    property string label: ""
    property bool active: false
    signal tapped()
    implicitWidth: Math.max(ScreenScale.w(40), column.implicitWidth + ScreenScale.w(8))
    implicitHeight: ScreenScale.w(34)
    Column {
        id: column
        anchors.centerIn: parent
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: button.icon
            tint: button.active ? Theme.textPrimary : Theme.textDisabled
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: button.label !== ""
            text: button.label
            size: 10
            color: button.active ? Theme.textPrimary : Theme.textDisabled
        }
    }
    MouseArea {
        anchors.fill: parent
        enabled: button.active
        onClicked: button.tapped()
    }
}
