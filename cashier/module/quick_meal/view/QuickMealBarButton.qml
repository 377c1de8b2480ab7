import QtQuick
import Cashier.FastFood
import Cashier.Kit

// An arrow button of the group bars: dark and tappable when active, light grey and inert otherwise.
Item {
    id: nav
    property string glyph: ""
    property string label: ""
    property bool active: false
    signal tapped()
    readonly property real u: ScreenScale.factor
    width: Math.max(42 * u, column.implicitWidth + 8 * u)
    height: Math.max(34 * u, column.implicitHeight)
    Column {
        id: column
        anchors.centerIn: parent
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: nav.glyph
            color: nav.active ? Theme.textPrimary : Theme.textDisabled
            font.pixelSize: 18 * nav.u
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: nav.label !== ""
            text: nav.label
            color: nav.active ? Theme.textPrimary : Theme.textDisabled
            font.pixelSize: 10 * nav.u
        }
    }
    MouseArea {
        anchors.fill: parent
        enabled: nav.active
        onClicked: nav.tapped()
    }
}
