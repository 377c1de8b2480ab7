import QtQuick
import Cashier.Access
import Cashier.Kit
import Cashier.OperationPanel

// The selected line's quantity as a vertical stepper: minus (off at 1 and below, so no line goes
// to zero), the quantity, which opens the keypad, and plus (off below 1: opened bottles change
// only through the keypad). Both are off while nothing is picked.
Column {
    id: count
    objectName: "accessOperationCount"
    property NewDepositMainLogic logic: null
    readonly property bool _any: logic !== null && logic.count > 0
    readonly property var _row: _any && logic.selectIndex < logic.rows.length ? logic.rows[logic.selectIndex] : null
    readonly property real _num: _row && _row.storeNum !== "" ? Number(_row.storeNum) : 0

    CountButton {
        objectName: "accessCountMinus"
        plus: false
        disabled: !count._any || count._num <= 1
        onTapped: count.logic.reduceGoodNum()
    }
    Rectangle {
        objectName: "accessCountValue"
        width: parent.width - ScreenScale.w(8)
        x: ScreenScale.w(4)
        height: ScreenScale.w(40)
        color: Theme.white
        border.width: 1
        border.color: Theme.borderSeparator
        AppText {
            anchors.centerIn: parent
            width: parent.width - ScreenScale.w(4)
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: count._row ? count._row.storeNum : "0"
            size: 15
            color: Theme.textPrimary
        }
        TapHandler { onTapped: if (count._any) count.logic.editQuantity(count.logic.selectIndex) }
    }
    CountButton {
        objectName: "accessCountPlus"
        plus: true
        disabled: !count._any || count._num < 1
        onTapped: count.logic.addGoodNum()
    }
}
