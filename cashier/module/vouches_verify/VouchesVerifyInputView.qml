import QtQuick
import Cashier.Kit
import Cashier.VouchesVerify

// The on-screen keypad of the voucher code dialogs: the code field (a scanner or a keyboard can
// type into it too), digits, "00", backspace, clear and verify.
Column {
    id: pad
    objectName: "vouchesVerifyInputView"
    readonly property real u: ScreenScale.factor
    signal handedOver(var code)
    spacing: 10 * u

    VouchesVerifyInputState {
        id: inputState
        onHandedOver: function(code) { pad.handedOver(code) }
        onTextChanged: if (input.text !== inputState.text) input.text = inputState.text
    }
    Component.onCompleted: { inputState.edit(""); input.forceActiveFocus() }

    Rectangle {
        width: parent.width
        height: 42 * pad.u
        radius: 4 * pad.u
        border.color: input.activeFocus ? Theme.accent : Theme.borderGrey
        TextInput {
            id: input
            objectName: "vouchesInputField"
            anchors.fill: parent
            anchors.leftMargin: 10 * pad.u
            verticalAlignment: TextInput.AlignVCenter
            clip: true
            font.pixelSize: 18 * pad.u
            onTextEdited: {
                const shown = inputState.edit(input.text)
                if (shown !== input.text)
                    input.text = shown
            }
        }
        AppText {
            anchors.left: parent.left
            anchors.leftMargin: 10 * pad.u
            anchors.verticalCenter: parent.verticalCenter
            visible: input.text.length === 0
            text: qsTrId("vouchers_input_hint")
            font.pixelSize: 14 * pad.u
            color: Theme.textArrowDisabled
        }
    }
    Row {
        spacing: 6 * pad.u
        Grid {
            columns: 3
            spacing: 6 * pad.u
            Repeater {
                model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "", "0", "00"]
                delegate: VouchesCodeCustomButton {
                    required property string modelData
                    label: modelData
                    onPressed: if (modelData !== "") inputState.key(modelData)
                }
            }
        }
        Column {
            spacing: 6 * pad.u
            VouchesCodeCustomButton { label: "backSpace"; onPressed: inputState.key("backSpace") }
            VouchesCodeCustomButton {
                label: "clear"
                text: qsTrId("vouchers_keypad_clear")
                onPressed: inputState.key("clear")
            }
            VouchesCodeCustomButton {
                label: "verify"
                text: qsTrId("vouchers_keypad_verify")
                height: 42.5 * 2 * pad.u + 6 * pad.u
                color: Theme.accent
                labelColor: Theme.white
                onPressed: inputState.confirm()
            }
        }
    }
}
