import QtQuick
import Cashier.Kit

// A button of a printer page's bottom bar: filled blue for the main action, outlined otherwise.
Rectangle {
    id: button
    property string text: ""
    property bool primary: false
    signal tapped()
    implicitWidth: Math.max(ScreenScale.w(120), label.implicitWidth + ScreenScale.w(32))
    implicitHeight: ScreenScale.w(44)
    radius: ScreenScale.w(6)
    color: primary ? Theme.accent : Theme.white
    border.width: primary ? 0 : 1
    border.color: Theme.accent
    Text {
        id: label
        anchors.centerIn: parent
        text: button.text
        font.pixelSize: ScreenScale.w(16)
        color: button.primary ? Theme.white : Theme.accent
    }
    TapHandler { onTapped: button.tapped() }
}
