import QtQuick
import Cashier.Kit
import Cashier.VouchesVerify

// The verify tab: the platform list, a 5-unit separator and the right pane, in the proportions
// 251 : 5 : 703.
Item {
    id: view
    objectName: "vouchesVerifyMainView"
    readonly property var logic: Controllers.find("VouchesVerifyLogic")
    readonly property real part: width / (251 + 5 + 703)

    VouchesVerifyMainLeftView {
        id: leftView
        width: view.part * 251
        height: view.height
        logic: view.logic
    }
    Rectangle {
        id: separator
        x: leftView.width
        width: view.part * 5
        height: view.height
        color: Theme.surfacePage
    }
    VouchesVerifyMainRightView {
        x: separator.x + separator.width
        width: view.width - x
        height: view.height
        logic: view.logic
    }
}
