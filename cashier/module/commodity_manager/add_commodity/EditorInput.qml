import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier.CommodityManager

// A right-aligned text input bound to one of the controller's text models and focus nodes. Typed
// or pasted characters outside `allowed` are dropped, and with `limit` the number limit of
// `decimals` places applies; then `edited` hands the kept text on.
AppTextField {
    id: input
    property QtObject logic: null
    property TextEditingController controller: null
    property FocusNode focusNode: null
    property string allowed: ""
    property bool limit: false
    property int decimals: 2
    property bool numeric: false
    property string hintKey: ""
    property bool boxed: false
    property string _last: ""
    signal edited(string text)

    horizontalAlignment: TextInput.AlignRight
    verticalAlignment: TextInput.AlignVCenter
    padding: 0
    rightPadding: boxed ? ScreenScale.w(8) : 0
    leftPadding: boxed ? ScreenScale.w(8) : 0
    inputMethodHints: numeric ? Qt.ImhFormattedNumbersOnly : Qt.ImhNone
    placeholderText: hintKey.length > 0 ? qsTrId(hintKey) : ""
    placeholderTextColor: Theme.textHint
    color: Theme.textPrimary
    size: AppText.Body
    background: Rectangle {
        color: input.boxed ? Theme.white : Theme.transparent
        radius: input.boxed ? ScreenScale.w(4) : 0
        border.width: input.boxed ? 1 : 0
        border.color: input.activeFocus ? Theme.accent : Theme.borderInput
    }

    onTextEdited: {
        if (allowed.length > 0 && logic) {
            const kept = logic.filterEdit(allowed, limit, _last, text, cursorPosition, decimals)
            if (kept.text !== text) {
                text = kept.text
                cursorPosition = Math.min(kept.caret, text.length)
            }
        }
        _last = text
        // The controller holds the edit before the controller's rules see it.
        if (controller)
            controller.setValue(text, cursorPosition, cursorPosition)
        edited(text)
        _last = text
    }
    onActiveFocusChanged: {
        _last = text
        if (focusNode)
            focusNode.setHasFocus(activeFocus)
    }
    Component.onCompleted: _last = text

    TextControllerLink { field: input; controller: input.controller }
    Connections {
        target: input.focusNode
        function onUnfocusRequested() { input.focus = false }
    }
}
