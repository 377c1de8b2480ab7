import QtQuick
import Cashier.Kit

// A button of the stall editors' bottom bar: filled blue for the main action, outlined otherwise.
Rectangle {
    id: button
    property string text: ""
    property bool primary: false
    signal tapped()
    implicitWidth: Math.max(ScreenScale.w(140), label.implicitWidth + ScreenScale.w(32))
    implicitHeight: ScreenScale.w(40)
    radius: ScreenScale.w(6)
    color: primary ? Theme.accent : Theme.white
    border.width: primary ? 0 : 1
    border.color: Theme.accent
    AppText {
        id: label
        anchors.centerIn: parent
        text: button.text
        size: 15
        color: button.primary ? Theme.white : Theme.accent
    }
    TapHandler { onTapped: button.tapped() }
}
