import QtQuick
import Cashier.Kit

// The keyboard of the goods search box: the candidate strip over the four rows. The host places
// it while the keyboard is to be shown and passes the bound field's controller.
Rectangle {
    id: root
    objectName: "searchVirtualKeyboard"

    property TextEditingController controller: null
    // Optional: run by the confirm key.
    property var confirmAction: null
    property var collapseAction: null
    readonly property alias keyboardState: kbState
    readonly property real _margin: ScreenScale.w(6)

    color: Theme.white
    implicitHeight: column.implicitHeight + 2 * _margin

    SearchVirtualKeyboardState {
        id: kbState
        controller: root.controller
        confirmAction: root.confirmAction
        collapseAction: root.collapseAction
    }

    Column {
        id: column
        x: root._margin
        y: root._margin
        width: root.width - 2 * root._margin
        spacing: ScreenScale.w(4)
        CandidateBar {
            width: parent.width
            onSelected: (candidate) => kbState.onCandidateSelected(candidate)
        }
        VirtualKeyboardRows {
            width: parent.width
            keyboardState: kbState
        }
    }
}
