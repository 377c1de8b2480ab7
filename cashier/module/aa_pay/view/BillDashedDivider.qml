import QtQuick
import Cashier.DineInCheckout
import Cashier.Kit

// The dashed rule of a bill card, blue on the current card and grey on the others.
Item {
    id: rule
    property bool current: false
    height: Math.max(1, ScreenScale.w(1))
    clip: true
    Row {
        spacing: ScreenScale.w(3)
        Repeater {
            model: Math.ceil(rule.width / ScreenScale.w(7))
            Rectangle { width: ScreenScale.w(4); height: rule.height; color: rule.current ? Theme.accentLine : Theme.borderBill }
        }
    }
}
