import QtQuick
import Cashier.Kit

// The four rows of the shared layout; each key takes width in proportion to its flex.
Column {
    id: rows

    required property var keyboardState
    property real keyHeight: ScreenScale.w(44)
    property real gap: ScreenScale.w(4)

    readonly property bool _shift: KeyboardProviders.shiftState.state
    readonly property string _displayMode: KeyboardProviders.keyboardMode.isChinese ? "chinese" : "english"

    spacing: gap
    Repeater {
        model: rows.keyboardState.rows
        delegate: Row {
            id: row
            required property var modelData
            required property int index
            readonly property real unit: (rows.width - rows.gap * 13) / 14
            spacing: rows.gap
            Repeater {
                model: row.modelData
                delegate: VirtualKeyboardKey {
                    required property var modelData
                    required property int index
                    keyDef: modelData
                    width: row.unit * modelData.flex + rows.gap * (modelData.flex - 1)
                    height: rows.keyHeight
                    isShiftOn: rows._shift
                    displayMode: rows._displayMode
                    onTapped: rows.keyboardState.onKeyTap(row.index, index)
                }
            }
        }
    }
}
