import QtQuick
import Cashier

// A selectable reason or remark chip with a check corner: a selected chip has a blue outline, a
// bold blue title and a blue corner with a tick; the others are grey.
Rectangle {
    id: chip
    property string title: ""
    property bool selected: false
    signal tapped()

    implicitWidth: Math.max(ScreenScale.w(72), label.implicitWidth + ScreenScale.w(28))
    implicitHeight: ScreenScale.w(32)
    radius: ScreenScale.w(4)
    color: selected ? "#EEF5FF" : "#FFFFFF"
    border.width: 1
    border.color: selected ? "#1678F2" : "#E5E6EB"
    clip: true

    Text {
        id: label
        objectName: "remarkItemTitle"
        anchors.centerIn: parent
        text: chip.title
        font.family: "AlibabaPuHuiTiRegular, Noto Sans CJK SC"
        font.pixelSize: ScreenScale.w(12)
        font.bold: chip.selected
        color: chip.selected ? "#1678F2" : "#999999"
    }
    UpperRightTriangle {
        visible: chip.selected
        anchors { top: parent.top; right: parent.right }
        width: ScreenScale.w(16)
        height: ScreenScale.w(16)
        Rectangle { anchors.fill: parent; color: "#1678F2" }
        AppIcon {
            anchors { top: parent.top; right: parent.right }
            name: "assets/images/check_icon.png"
            size: 8
            tint: "white"
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: chip.tapped()
    }
}
