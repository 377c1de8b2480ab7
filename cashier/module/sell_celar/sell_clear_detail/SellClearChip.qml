import QtQuick
import Cashier.Kit

// A choice chip of the stock dialogs: blue frame and a check mark when marked, grey frame else.
Rectangle {
    id: chip
    property string text: ""
    property bool marked: false
    property bool checkMark: true
    signal tapped()
    implicitWidth: Math.max(ScreenScale.w(96), label.implicitWidth + ScreenScale.w(40))
    implicitHeight: ScreenScale.w(34)
    radius: ScreenScale.w(4)
    color: marked ? Theme.accentTint : Theme.white
    border.width: 1
    border.color: marked ? Theme.accent : Theme.borderInput
    AppText {
        id: label
        anchors.centerIn: parent
        text: chip.text
        size: AppText.Body
        color: chip.marked ? Theme.accent : Theme.textPrimary
    }
    AppIcon {
        visible: chip.marked && chip.checkMark
        anchors { right: parent.right; bottom: parent.bottom; margins: 1 }
        name: "assets/images/printer_choice_check_icon.png"
        size: 12
        Rectangle { anchors.fill: parent; z: -1; color: Theme.accent; radius: ScreenScale.w(2) }
    }
    MouseArea { anchors.fill: parent; onClicked: chip.tapped() }
}
