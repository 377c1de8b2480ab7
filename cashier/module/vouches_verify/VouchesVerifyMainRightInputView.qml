import QtQuick
import Cashier.Kit
import Cashier.VouchesVerify

// Typing a voucher code: the field over the keypad (digits, "00", backspace, clear, and the verify
// key two keys tall). A typed code goes to the server only through the verify key.
Item {
    id: inputView
    objectName: "vouchesVerifyInputView"
    required property var logic
    readonly property real u: ScreenScale.factor
    readonly property real gap: 5 * u
    function takeFocus() { input.forceActiveFocus() }

    VouchesVerifyCodeField {
        id: field
        logic: inputView.logic
        onTextChanged: if (input.text !== field.text) input.text = field.text
    }
    Connections {
        target: inputView.logic
        function onInputTextRefreshed() {
            input.forceActiveFocus()
            field.reset()
        }
    }
    Component.onCompleted: {
        input.forceActiveFocus()
        field.reset()
    }
    function press(label) {
        input.forceActiveFocus()
        if (label === "clear")
            field.reset()
        else
            field.key(label)
    }

    Rectangle {
        id: panel
        anchors.horizontalCenter: parent.horizontalCenter
        width: keypad.width + 2 * 20 * inputView.u
        height: column.height + 2 * 20 * inputView.u
        radius: 8 * inputView.u
        color: Theme.surfaceLight
        Column {
            id: column
            x: 20 * inputView.u
            y: 20 * inputView.u
            spacing: 15 * inputView.u
            Rectangle {
                width: keypad.width
                height: 45 * inputView.u
                radius: 5 * inputView.u
                color: Theme.white
                border.color: input.activeFocus ? Theme.accent : Theme.borderGrey
                AppTextInput {
                    id: input
                    objectName: "vouchesVerifyInputField"
                    anchors.fill: parent
                    anchors.leftMargin: 10 * inputView.u
                    anchors.rightMargin: 10 * inputView.u
                    verticalAlignment: TextInput.AlignVCenter
                    clip: true
                    font.pixelSize: 18 * inputView.u
                    color: Theme.textPrimary
                    inputMethodHints: Qt.ImhNoPredictiveText
                    onTextEdited: {
                        const shown = field.edit(input.text)
                        if (shown !== input.text)
                            input.text = shown
                    }
                }
                AppText {
                    anchors.left: parent.left
                    anchors.leftMargin: 10 * inputView.u
                    anchors.verticalCenter: parent.verticalCenter
                    visible: input.text.length === 0
                    text: qsTrId("vouchers_input_hint")
                    font.pixelSize: 16 * inputView.u
                    color: Theme.textInputHint
                }
            }
            Row {
                id: keypad
                spacing: inputView.gap
                Grid {
                    columns: 3
                    spacing: inputView.gap
                    Repeater {
                        model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "", "0", "00"]
                        delegate: VouchesCodeCustomButton {
                            required property string modelData
                            label: modelData
                            radius: 5 * inputView.u
                            onPressed: if (modelData !== "") inputView.press(modelData)
                        }
                    }
                }
                Column {
                    spacing: inputView.gap
                    VouchesCodeCustomButton {
                        label: "backSpace"
                        radius: 5 * inputView.u
                        onPressed: inputView.press("backSpace")
                    }
                    VouchesCodeCustomButton {
                        label: "clear"
                        text: qsTrId("hc_clear")
                        radius: 5 * inputView.u
                        onPressed: inputView.press("clear")
                    }
                    VouchesCodeCustomButton {
                        label: "verify"
                        text: qsTrId("vouchers_keypad_verify")
                        height: 90 * inputView.u
                        radius: 5 * inputView.u
                        color: Theme.accent
                        labelColor: Theme.white
                        onPressed: {
                            input.forceActiveFocus()
                            field.verify()
                        }
                    }
                }
            }
        }
    }
}
