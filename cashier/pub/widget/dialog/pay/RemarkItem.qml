import QtQuick
import QtQuick.Shapes
import Cashier.Kit
import Cashier.SellingCore

// A selectable reason or remark chip with a check corner: a selected chip has a blue outline, a
// bold blue title and a blue corner with a tick; the others are grey.
Rectangle {
    id: chip
    property string title: ""
    property bool selected: false
    signal tapped()

    implicitWidth: Math.max(ScreenScale.w(72), label.implicitWidth + ScreenScale.w(40))
    implicitHeight: ScreenScale.w(32)
    radius: ScreenScale.w(4)
    color: selected ? Theme.selectedFillPaler : Theme.white
    border.width: 1
    border.color: selected ? Theme.accent : Theme.borderLight

    AppText {
        id: label
        objectName: "remarkItemTitle"
        anchors.centerIn: parent
        text: chip.title
        face: AppText.Design
        size: AppText.Caption
        font.bold: chip.selected
        color: chip.selected ? Theme.accent : Theme.textHint
    }
    // The check corner: a blue triangle in the top-right corner with a tick.
    Shape {
        visible: chip.selected
        anchors { top: parent.top; right: parent.right }
        width: ScreenScale.w(16)
        height: ScreenScale.w(16)
        ShapePath {
            fillColor: Theme.accent
            strokeColor: Theme.transparent
            startX: 0; startY: 0
            PathLine { x: ScreenScale.w(16); y: 0 }
            PathLine { x: ScreenScale.w(16); y: ScreenScale.w(16) }
            PathLine { x: 0; y: 0 }
        }
        AppIcon {
            anchors { top: parent.top; right: parent.right }
            name: "assets/images/check_icon.png"
            size: 8
            tint: Theme.white
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: chip.tapped()
    }
}
