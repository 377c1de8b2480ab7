import QtQuick
import Cashier.Kit

// One option chip of a printer form choice, 80 by 34: marked (blue) when it is the selected text.
Rectangle {
    id: chip
    property string text: ""
    property bool marked: false
    signal tapped()
    width: ScreenScale.w(80)
    height: ScreenScale.w(34)
    radius: ScreenScale.w(4)
    color: Theme.white
    border.width: 1
    border.color: marked ? Theme.accent : Theme.borderGrey
    Text {
        anchors.centerIn: parent
        width: parent.width - ScreenScale.w(4)
        horizontalAlignment: Text.AlignHCenter
        text: chip.text
        elide: Text.ElideRight
        font.pixelSize: ScreenScale.w(13)
        color: chip.marked ? Theme.accent : Theme.textPrimary
    }
    TapHandler { onTapped: chip.tapped() }
}
