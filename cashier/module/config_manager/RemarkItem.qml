import QtQuick
import QtQuick.Shapes
import Cashier.Kit

// A selectable card holding any content, with the check corner at its top right: blue with a
// light blue frame and tint when selected, a grey corner and frame on white otherwise.
Rectangle {
    id: card
    property bool selected: false
    default property alias content: holder.data
    signal tapped()
    radius: ScreenScale.w(6)
    color: selected ? Theme.selectedFillPaler : Theme.white
    border.width: 1
    border.color: selected ? Theme.accentLine : Theme.borderLight

    Item {
        id: holder
        anchors.fill: parent
    }
    Shape {
        anchors { top: parent.top; right: parent.right }
        width: ScreenScale.w(22)
        height: ScreenScale.w(22)
        ShapePath {
            fillColor: card.selected ? Theme.accent : Theme.borderGrey
            strokeColor: Theme.transparent
            startX: 0; startY: 0
            PathLine { x: ScreenScale.w(22); y: 0 }
            PathLine { x: ScreenScale.w(22); y: ScreenScale.w(22) }
            PathLine { x: 0; y: 0 }
        }
        AppIcon {
            anchors { top: parent.top; right: parent.right; topMargin: 1; rightMargin: 1 }
            name: "assets/images/printer_choice_check_icon.png"
            size: 10
            tint: Theme.white
        }
    }
    TapHandler { onTapped: card.tapped() }
}
