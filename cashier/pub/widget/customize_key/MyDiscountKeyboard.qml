import QtQuick
import Cashier.Intl
import Cashier.Kit

// The discount keypad: digits, backspace and four preset rates. Fills the space its host gives.
Item {
    id: pad
    objectName: "myDiscountKeyboard"
    signal keyDown(customizeKeyEvent event)

    MyDiscountKeyboardStat {
        id: stat
        onKeyDown: (event) => pad.keyDown(event)
    }
    // Read again whenever the interface language changes.
    readonly property var _labels: { MessagesController.languageCode; return stat.presetLabels() }
    readonly property real _unit: width / (193 + 6 + 61)

    KeypadDigitBlock {
        width: pad._unit * 193
        height: pad.height
        keypadStat: stat
        namePrefix: "discountKey"
    }
    Column {
        x: pad._unit * (193 + 6)
        width: pad._unit * 61
        height: pad.height
        readonly property real _v: height / (4 * 45 + 3 * 6)
        spacing: _v * 6
        Repeater {
            model: pad._labels
            delegate: CustomKbBtn {
                id: presetKey
                required property string modelData
                required property int index
                objectName: "discountPreset_" + index
                btnWidth: parent.width
                btnHeight: parent._v * 45
                topLeftRadius: ScreenScale.w(4)
                topRightRadius: ScreenScale.w(4)
                bottomLeftRadius: ScreenScale.w(4)
                bottomRightRadius: ScreenScale.w(4)
                onTap: stat.onPreset(index)
                KeypadLabel { text: presetKey.modelData }
            }
        }
    }
}
