import QtQuick
import Cashier.Kit

// The 3 x 4 digit block of the custom keypads: "1" to "9", then the bottom row given by the
// keypad (blank, point, "0" or backspace). The outer corners are rounded as the keypad asks.
Grid {
    id: block
    required property var keypadStat
    // The bottom row, left to right: "blank", ".", "0" or "del".
    property var bottomRow: ["blank", "0", "del"]
    property real cornerRadius: ScreenScale.w(8)
    property bool roundTopRight: true
    property bool roundBottomRight: true
    property string namePrefix: "keypad"

    columns: 3
    readonly property real _cellW: width / 3
    readonly property real _cellH: height / 4
    readonly property var _keys: ["1", "2", "3", "4", "5", "6", "7", "8", "9"].concat(bottomRow)

    Repeater {
        model: block._keys
        delegate: Item {
            id: cell
            required property string modelData
            required property int index
            width: block._cellW
            height: block._cellH
            CustomKbBtn {
                objectName: block.namePrefix + "_" + cell.modelData
                topLeftRadius: cell.index === 0 ? block.cornerRadius : 0
                topRightRadius: cell.index === 2 && block.roundTopRight ? block.cornerRadius : 0
                bottomLeftRadius: cell.index === 9 ? block.cornerRadius : 0
                bottomRightRadius: cell.index === 11 && block.roundBottomRight ? block.cornerRadius : 0
                onTap: {
                    var k = cell.modelData
                    if (k === "blank")
                        return
                    if (k === "del")
                        block.keypadStat.onDeleteChange()
                    else if (k === ".")
                        block.keypadStat.onPointChange()
                    else
                        block.keypadStat.onDigit(k)
                }
                KeypadLabel { visible: cell.modelData !== "del" && cell.modelData !== "blank"; text: cell.modelData }
                AppIcon { visible: cell.modelData === "del"; name: "assets/images/keyboard_backspace_outlined.png"; size: 26 }
            }
        }
    }
}
