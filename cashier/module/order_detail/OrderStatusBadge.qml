import QtQuick
import Cashier.Kit

// The small framed status box of an order row or card, in the colours of its status.
Rectangle {
    id: badge
    // { backgroundColor, textColor, label } of OrderDetailMainLogic.orderStateOf.
    property var look: ({})
    // Fixed, unless a label needs more; never wider than the cell holding it, where a long label
    // takes a second line between its words.
    width: Math.min(Math.max(ScreenScale.w(60), caption.implicitWidth + ScreenScale.w(10)), parent ? parent.width : Infinity)
    height: Math.max(ScreenScale.w(24), caption.height + ScreenScale.w(4))
    radius: ScreenScale.w(4)
    color: look.backgroundColor ?? Theme.white
    border.color: look.textColor ?? Theme.divider
    border.width: 1
    AppText {
        id: caption
        anchors.centerIn: parent
        width: Math.min(implicitWidth, badge.width - ScreenScale.w(10))
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: badge.look.label ?? ""
        size: AppText.Caption
        color: badge.look.textColor ?? Theme.textPrimary
    }
}
