import QtQuick
import Cashier.Kit

// The twelve-key digit keypad (digits, point or blank, delete). It edits the caller's text
// controller and takes digits, the point (when accepted) and Backspace / Delete from a physical
// keyboard while it is on screen.
Item {
    id: pad
    objectName: "customNumericKeyboard"

    property real buttonWidth: 80
    property real buttonHeight: 56
    property TextEditingController textController: null
    property int maxLength: -1
    property bool isDecimal: false
    property var maxValue: undefined
    property bool acceptHardwarePoint: false
    signal overLimit()

    implicitWidth: ScreenScale.w(buttonWidth) * 3
    implicitHeight: ScreenScale.w(buttonHeight) * 4
    focus: true

    CustomNumericKeyboardState {
        id: keypad
        textController: pad.textController
        maxLength: pad.maxLength
        isDecimal: pad.isDecimal
        maxValue: pad.maxValue
        acceptHardwarePoint: pad.acceptHardwarePoint
        onOverLimit: pad.overLimit()
    }

    Keys.onPressed: (event) => {
        event.accepted = keypad.onHardwareKey(event.key, event.text, event.isAutoRepeat)
    }
    Component.onCompleted: forceActiveFocus()

    Grid {
        anchors.fill: parent
        columns: 3
        Repeater {
            model: keypad.labels
            delegate: Rectangle {
                required property string modelData
                required property int index
                objectName: "numKey_" + (modelData === "" ? "blank" : modelData)
                width: pad.width / 3
                height: pad.height / 4
                color: tap.pressed && modelData !== "" ? Theme.surfaceGrey : Theme.white
                border.width: 1
                border.color: Theme.borderLight
                AppText {
                    anchors.centerIn: parent
                    visible: parent.modelData !== "delete"
                    text: parent.modelData
                    font.pixelSize: parent.height * 0.4
                    color: Theme.textPrimary
                }
                AppIcon {
                    anchors.centerIn: parent
                    visible: parent.modelData === "delete"
                    name: "assets/images/keyboard_backspace_outlined.png"
                    width: parent.height * 0.45
                    height: width
                }
                MouseArea {
                    id: tap
                    anchors.fill: parent
                    onClicked: keypad.onKeyTap(parent.index)
                }
            }
        }
    }
}
