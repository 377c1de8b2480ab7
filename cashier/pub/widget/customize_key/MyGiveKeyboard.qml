import QtQuick
import Cashier.Kit

// The give keypad: digits, clear and backspace, for whole quantities.
Item {
    id: pad
    objectName: "myGiveKeyboard"
    signal keyDown(customizeKeyEvent event)

    MyGiveKeyboardStat {
        id: stat
        onKeyDown: (event) => pad.keyDown(event)
    }
    readonly property real _unit: width / (196 + 65)

    KeypadDigitBlock {
        width: pad._unit * 196
        height: pad.height
        keypadStat: stat
        bottomRow: ["blank", "0", "blank"]
        roundTopRight: false
        roundBottomRight: false
        namePrefix: "giveKey"
    }
    KeypadSideColumn {
        x: pad._unit * 196
        width: pad._unit * 65
        height: pad.height
        keypadStat: stat
        namePrefix: "giveKey"
    }
}
