import QtQuick
import Cashier.Kit

// One choice of an editor row: filled blue while current; a tap sends its code every time.
Rectangle {
    id: chip
    required property string caption
    property bool current: false
    signal chosen()
    implicitWidth: Math.max(ScreenScale.w(72), label.implicitWidth + ScreenScale.w(20))
    implicitHeight: ScreenScale.w(36)
    radius: ScreenScale.w(4)
    color: current ? Theme.accentInk : Theme.white
    border.color: Theme.borderSeparator
    Text {
        id: label
        anchors.centerIn: parent
        text: chip.caption
        font.pixelSize: ScreenScale.w(15)
        color: chip.current ? Theme.white : Theme.textPrimary
    }
    TapHandler { onTapped: chip.chosen() }
}
