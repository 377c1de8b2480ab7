import QtQuick
import Cashier.Kit
import Cashier.VouchesVerify

// One key of the voucher keypad: a label (bold, 22 points) or, for "backSpace", the backspace icon.
Rectangle {
    id: key
    property string label: ""
    property string text: label
    property color labelColor: Theme.textPrimary
    readonly property real u: ScreenScale.factor
    signal pressed()
    objectName: "vouchesKey_" + label
    width: 90 * u
    height: 42.5 * u
    radius: 4 * u
    color: Theme.white
    border.color: Theme.borderLight
    AppText {
        visible: key.label !== "backSpace"
        anchors.centerIn: parent
        text: key.text
        font.pixelSize: 22 * key.u
        font.bold: true
        color: key.labelColor
    }
    AppIcon {
        visible: key.label === "backSpace"
        anchors.centerIn: parent
        name: "assets/images/keyboard_backspace_outlined.png"
        size: 24
    }
    MouseArea { anchors.fill: parent; onClicked: key.pressed() }
}
