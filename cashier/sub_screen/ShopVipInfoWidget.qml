import QtQuick
import Cashier
import Cashier.Kit

// The member bar: the member's name (a phone number as "尾号:" and its last four digits) and
// level; hidden without a name.
Item {
    id: bar
    objectName: "shopVipInfoWidget"
    required property SubScreenWidgetState subState
    property real u: 1
    property real textSize: 24
    visible: subState.vipName !== ""
    height: visible ? textSize * u * 2.4 : 0

    AppIcon { anchors.fill: parent; name: "vip_bg" }
    Text {
        objectName: "shopVipName"
        anchors.left: parent.left
        anchors.leftMargin: bar.textSize * bar.u * 0.6
        anchors.right: level.left
        anchors.verticalCenter: parent.verticalCenter
        text: bar.subState.vipName
        elide: Text.ElideRight
        color: Theme.tagGoldInk
        font.pixelSize: bar.textSize * bar.u
    }
    Text {
        id: level
        objectName: "shopVipLevel"
        anchors.right: parent.right
        anchors.rightMargin: bar.textSize * bar.u * 0.6
        anchors.verticalCenter: parent.verticalCenter
        text: bar.subState.vipLevel
        color: Theme.tagGoldInk
        font.pixelSize: bar.textSize * bar.u
    }
}
