import QtQuick
import Cashier.Kit

// An attribute badge of a goods tile; a badge that is off takes no space.
Rectangle {
    id: badge
    property bool on: false
    property string text: ""
    visible: on
    width: on ? label.implicitWidth + 8 * ScreenScale.factor : 0
    height: on ? label.implicitHeight + 2 * ScreenScale.factor : 0
    radius: 2 * ScreenScale.factor
    color: Theme.accentTint
    AppText {
        id: label
        anchors.centerIn: parent
        text: badge.text
        color: Theme.accent
        font.pixelSize: 11 * ScreenScale.factor
    }
}
