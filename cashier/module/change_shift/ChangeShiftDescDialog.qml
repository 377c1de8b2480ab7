import QtQuick
import Cashier.Kit
import Cashier.ChangeShift

// What the handover counts, explained; a tap outside (or Esc) closes it.
Item {
    id: dialog
    objectName: "changeShiftDescDialog"
    width: ScreenScale.w(368)
    height: Math.max(ScreenScale.w(340), Math.min(content.height, ScreenScale.w(520)))
    focus: true
    Keys.onEscapePressed: Dialogs.closeSelf(dialog)
    Flickable {
        anchors.fill: parent
        clip: true
        contentHeight: content.height
        Column {
            id: content
            width: dialog.width
            padding: ScreenScale.w(20)
            spacing: ScreenScale.w(16)
            MainCashierTitle { width: content.width - 2 * content.padding }
            MainCashierBody { width: content.width - 2 * content.padding }
        }
    }
}
