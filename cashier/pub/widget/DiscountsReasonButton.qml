import QtQuick
import Cashier.Kit

// A reason chip of the discount, refund and cancel dialogs: blue outline and text when selected.
Rectangle {
    id: chip
    property string text: ""
    property bool selected: false
    signal tapped()

    implicitWidth: label.implicitWidth + ScreenScale.w(20)
    implicitHeight: ScreenScale.w(30)
    radius: ScreenScale.w(4)
    color: Theme.white
    border.width: 1
    border.color: selected ? Theme.accentBright : Theme.borderLight

    AppText {
        id: label
        anchors.centerIn: parent
        text: chip.text
        face: AppText.Design
        size: AppText.Caption
        color: chip.selected ? Theme.accentBright : Theme.textHint
    }
    MouseArea {
        anchors.fill: parent
        onClicked: chip.tapped()
    }
}
