import QtQuick
import Cashier.Kit

// The small framed status box of an order row or card, in the colours of its status.
Rectangle {
    id: badge
    // { backgroundColor, textColor, label } of OrderDetailMainLogic.orderStateOf.
    property var look: ({})
    // Fixed, unless a label needs more.
    width: Math.max(ScreenScale.w(60), caption.implicitWidth + ScreenScale.w(10))
    height: ScreenScale.w(24)
    radius: ScreenScale.w(4)
    color: look.backgroundColor ?? Theme.white
    border.color: look.textColor ?? Theme.divider
    border.width: 1
    AppText {
        id: caption
        anchors.centerIn: parent
        text: badge.look.label ?? ""
        size: AppText.Caption
        color: badge.look.textColor ?? Theme.textPrimary
    }
}
