import QtQuick
import Cashier.Kit

// Binds a text field (TextInput, TextField, TextEdit) to a TextEditingController both ways: the
// controller's changes show in the field at once; the user's typing and cursor moves in the field
// are written back. The field's cursor is only taken over once it has had the focus, so a field
// that was never focused keeps "no valid selection".
QtObject {
    id: link

    required property Item field
    required property TextEditingController controller

    property bool _syncing: false
    property bool _touched: false
    // True while the field's own edit is written to the controller. The field reports its new
    // text before its new cursor position, so echoing the controller's selection back at that
    // moment would put the cursor where it was before the keystroke (typing "ab" gave "ba").
    property bool _writing: false

    function _toField() {
        if (!field || !controller)
            return
        if (_writing) {
            // Only a text the controller changed on its way in (a normalised value) goes back.
            if (field.text !== controller.text) {
                _syncing = true
                field.text = controller.text
                _syncing = false
            }
            return
        }
        _syncing = true
        if (field.text !== controller.text)
            field.text = controller.text
        if (controller.selectionStart >= 0 && controller.selectionEnd >= 0) {
            var n = field.text.length
            field.select(Math.min(controller.selectionStart, n), Math.min(controller.selectionEnd, n))
        }
        _syncing = false
    }

    function _fromField() {
        if (_syncing || !field || !controller)
            return
        if (field.activeFocus)
            _touched = true
        _writing = true
        if (_touched)
            controller.setValue(field.text, field.selectionStart, field.selectionEnd)
        else
            controller.setValue(field.text, controller.selectionStart, controller.selectionEnd)
        _writing = false
    }

    property Connections _controllerConnections: Connections {
        target: link.controller
        function onValueChanged() { link._toField() }
    }
    property Connections _fieldConnections: Connections {
        target: link.field
        function onTextChanged() { link._fromField() }
        function onCursorPositionChanged() { link._fromField() }
        function onSelectionStartChanged() { link._fromField() }
        function onSelectionEndChanged() { link._fromField() }
        function onActiveFocusChanged() { link._fromField() }
    }

    Component.onCompleted: _toField()
}
