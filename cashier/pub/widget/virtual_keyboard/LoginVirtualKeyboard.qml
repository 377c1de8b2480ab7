import QtQuick
import Cashier.Kit

// The keyboard of the login page: the four rows, no candidate strip.
Rectangle {
    id: root
    objectName: "loginVirtualKeyboard"

    property TextEditingController controller: null
    property var confirmAction: null
    property var collapseAction: null
    readonly property alias keyboardState: kbState
    readonly property real _margin: ScreenScale.w(6)

    color: Theme.white
    implicitHeight: rows.implicitHeight + 2 * _margin

    LoginVirtualKeyboardState {
        id: kbState
        controller: root.controller
        confirmAction: root.confirmAction
        collapseAction: root.collapseAction
    }

    VirtualKeyboardRows {
        id: rows
        x: root._margin
        y: root._margin
        width: root.width - 2 * root._margin
        keyboardState: kbState
    }
}
