import QtQuick
import Cashier.Kit
import Cashier.Options

// The circular "—" or "+" key of the option cards; an inactive key is grey and ignores taps.
Rectangle {
    id: key
    property bool plusKey: true
    property bool active: true
    readonly property real u: ScreenScale.factor
    signal tapped()

    width: 22 * u
    height: width
    radius: width / 2
    color: key.plusKey && key.active ? Theme.accent : Theme.white
    border.color: key.active ? Theme.accent : Theme.borderGrey
    AppText {
        anchors.centerIn: parent
        text: key.plusKey ? "+" : "—"
        font.pixelSize: (key.plusKey ? 16 : 11) * key.u
        font.bold: true
        color: key.plusKey && key.active ? Theme.white : (key.active ? Theme.accent : Theme.borderGrey)
    }
    MouseArea {
        anchors.fill: parent
        enabled: key.active
        onClicked: key.tapped()
    }
}
