import QtQuick
import Cashier.Kit

// A selectable tag: small bold text in an outlined, rounded box; blue when selected.
Rectangle {
    id: tag
    property string text: ""
    property bool selected: false
    property int alignment: Qt.AlignLeft | Qt.AlignVCenter
    signal tapped()

    implicitWidth: label.implicitWidth + ScreenScale.w(24)
    implicitHeight: ScreenScale.w(32)
    radius: ScreenScale.w(4)
    color: selected ? "#E8F3FF" : "#FFFFFF"
    border.width: 1
    border.color: selected ? "#1990FF" : "#C9CDD4"

    Text {
        id: label
        anchors.fill: parent
        anchors.leftMargin: ScreenScale.w(12)
        anchors.rightMargin: ScreenScale.w(12)
        horizontalAlignment: tag.alignment & Qt.AlignHCenter ? Text.AlignHCenter
                           : tag.alignment & Qt.AlignRight ? Text.AlignRight : Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        text: tag.text
        font.family: "Noto Sans CJK SC"
        font.pixelSize: ScreenScale.w(12)
        font.bold: true
        color: tag.selected ? "#1990FF" : "#333333"
        elide: Text.ElideRight
    }
    MouseArea {
        anchors.fill: parent
        onClicked: tag.tapped()
    }
}
