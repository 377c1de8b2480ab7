import QtQuick
import Cashier.Kit

// One shift of the open-shift dialog: its name on one line, highlighted when chosen.
Rectangle {
    id: button
    property string text: ""
    property bool chosen: false
    signal tapped()
    height: ScreenScale.w(40)
    radius: ScreenScale.w(4)
    color: chosen ? Theme.accentTint : Theme.white
    border.width: 1
    border.color: chosen ? Theme.accent : Theme.borderLight
    AppText {
        anchors.fill: parent
        anchors.margins: ScreenScale.w(6)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: button.text
        elide: Text.ElideRight
        maximumLineCount: 1
        size: AppText.Body
        color: button.chosen ? Theme.accent : Theme.textPrimary
    }
    TapHandler { onTapped: button.tapped() }
}
