import QtQuick
import Cashier.Kit

// A count or time shown in a framed box; blue-framed while the keypad edits it.
Rectangle {
    id: box
    property string text: ""
    property bool editing: false
    signal tapped()
    width: ScreenScale.w(140)
    height: ScreenScale.w(34)
    radius: ScreenScale.w(4)
    color: Theme.white
    border.width: 1
    border.color: editing ? Theme.accent : Theme.borderInput
    AppText {
        objectName: box.objectName + "Text"
        anchors { left: parent.left; leftMargin: ScreenScale.w(10); verticalCenter: parent.verticalCenter }
        text: box.text
        size: 15
        color: Theme.textDark
    }
    MouseArea { anchors.fill: parent; onClicked: box.tapped() }
}
