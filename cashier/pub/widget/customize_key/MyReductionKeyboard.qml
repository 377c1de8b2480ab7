import QtQuick
import Cashier.Kit

// The reduction keypad: digits, decimal point, clear and backspace, for an amount taken off.
Item {
    id: pad
    objectName: "myReductionKeyboard"
    signal keyDown(customizeKeyEvent event)

    MyReductionKeyboardStat {
        id: stat
        onKeyDown: (event) => pad.keyDown(event)
    }
    readonly property real _unit: width / (196 + 65)

    KeypadDigitBlock {
        width: pad._unit * 196
        height: pad.height
        keypadStat: stat
        bottomRow: ["blank", "0", "."]
        roundTopRight: false
        roundBottomRight: false
        namePrefix: "reductionKey"
    }
    KeypadSideColumn {
        x: pad._unit * 196
        width: pad._unit * 65
        height: pad.height
        keypadStat: stat
        namePrefix: "reductionKey"
    }
}
