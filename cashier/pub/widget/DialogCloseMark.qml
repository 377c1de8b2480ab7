import QtQuick
import Cashier.Kit

// The close mark in a dialog's corner. Esc and the back key do in the dialog what a tap on its
// shown, enabled mark does (DialogRouteHost looks for `dialogCloseMark`), so a dialog with a
// close mark has the same way back from the keyboard without a handler of its own.
AppIcon {
    id: mark
    signal tapped()
    readonly property bool dialogCloseMark: true
    // How far outside the drawn mark a touch still hits it.
    property real touchMargin: ScreenScale.w(8)
    name: "assets/images/closed_icon.png"
    MouseArea {
        anchors.fill: parent
        anchors.margins: -mark.touchMargin
        onClicked: mark.tapped()
    }
}
