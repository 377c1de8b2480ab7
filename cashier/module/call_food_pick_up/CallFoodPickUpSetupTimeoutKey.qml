import QtQuick
import Cashier.Kit

// One key of the expiry dialog (101 x 48 design units by default); the label "backSpace" draws
// the backspace symbol, an empty label a blank key.
Rectangle {
    id: key
    property string label: ""
    signal tapped()

    radius: ScreenScale.w(4)
    color: key.label === "" ? Theme.surfaceGrey : Theme.white
    border.color: Theme.borderLight
    border.width: 1
    AppText {
        anchors.centerIn: parent
        visible: key.label !== "backSpace"
        text: key.label
        font.pixelSize: ScreenScale.w(key.label.length > 1 ? 16 : 22)
        font.bold: key.label.length === 1
        color: Theme.textPrimary
    }
    AppIcon {
        anchors.centerIn: parent
        visible: key.label === "backSpace"
        name: "assets/images/keyboard_backspace_outlined.png"
        size: 26
    }
    MouseArea { anchors.fill: parent; onClicked: key.tapped() }
}
