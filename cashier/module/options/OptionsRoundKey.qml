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
    color: key.plusKey && key.active ? "#1678F2" : "#FFFFFF"
    border.color: key.active ? "#1678F2" : "#D9D9D9"
    Text {
        anchors.centerIn: parent
        text: key.plusKey ? "+" : "—"
        font.family: "Noto Sans CJK SC"
        font.pixelSize: (key.plusKey ? 16 : 11) * key.u
        font.bold: true
        color: key.plusKey && key.active ? "#FFFFFF" : (key.active ? "#1678F2" : "#D9D9D9")
    }
    MouseArea {
        anchors.fill: parent
        enabled: key.active
        onClicked: key.tapped()
    }
}
