import QtQuick
import Cashier.Kit

// The digit keypad with a double-zero key and a side column of delete, clear and confirm.
Item {
    id: pad
    objectName: "customNumericConfirmKeyboard"

    property real buttonWidth: 80
    property real buttonHeight: 56
    property real bottomLeftRadius: 0
    property real bottomRightRadius: 0
    property TextEditingController textController: null
    property var maxValue: undefined
    property string emptyHint: ""
    property bool confirmEnabled: true
    signal overLimit()
    signal confirm()

    readonly property real _keyW: ScreenScale.w(buttonWidth)
    readonly property real _keyH: ScreenScale.w(buttonHeight)
    // The side column is a key wide, or wider where a language's word for clear or confirm needs
    // it at the key's own size (a word cannot take a second line); the digit keys give up the
    // room, down to a fifth of the pad each.
    readonly property real _sideW: {
        const words = (text) => text.split(/\s+/)
        const widest = (metrics, text) => words(text).reduce((w, word) => Math.max(w, metrics.advanceWidth(word)), 0)
        const need = Math.max(clearMetrics.advanceWidth(qsTrId("clear")), widest(confirmMetrics, qsTrId("queRen")))
                     + ScreenScale.w(8) + ScreenScale.w(6)
        return Math.min(Math.max(width / 4, need), width * 0.4)
    }
    implicitWidth: _keyW * 4
    implicitHeight: _keyH * 4
    focus: true

    CustomNumericConfirmKeyboardState {
        id: keypad
        textController: pad.textController
        maxValue: pad.maxValue
        emptyHint: pad.emptyHint
        confirmEnabled: pad.confirmEnabled
        onOverLimit: pad.overLimit()
        onConfirmed: pad.confirm()
    }

    Keys.onPressed: (event) => {
        event.accepted = keypad.onHardwareKey(event.key, event.text, event.isAutoRepeat)
    }
    Component.onCompleted: forceActiveFocus()

    // The words at the sizes their keys draw them: clear one key high on one line, confirm two
    // keys high, where two words take a line each.
    AppFontMetrics { id: clearMetrics; font.pixelSize: Math.min(pad.height / 4, pad._keyH) * 0.38 }
    AppFontMetrics { id: confirmMetrics; font.pixelSize: Math.min(pad.height / 2, pad._keyH) * 0.38 }

    component PadKey: Rectangle {
        id: k
        property string label
        property string shown: label
        property color face: Theme.white
        property color textColor: Theme.textPrimary
        objectName: "confirmPadKey_" + (label === "" ? "blank" : label)
        color: tapArea.pressed && label !== "" ? Qt.darker(face, 1.05) : face
        border.width: 1
        border.color: Theme.borderLight
        // A name wider than its key takes a second line between words and, a single long word,
        // a smaller size, never below the smallest text size.
        AppText {
            anchors.centerIn: parent
            width: k.width - ScreenScale.w(8)
            height: k.height - ScreenScale.w(8)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.smallestTextSize
            visible: k.label !== "delete"
            text: k.shown
            font.pixelSize: Math.min(k.height, pad._keyH) * 0.38
            color: k.textColor
        }
        AppIcon {
            anchors.centerIn: parent
            visible: k.label === "delete"
            name: "assets/images/keyboard_backspace_outlined.png"
            width: k.height * 0.45
            height: width
        }
        MouseArea {
            id: tapArea
            anchors.fill: parent
            onClicked: keypad.onKeyTap(k.label)
        }
    }

    Grid {
        id: grid
        width: pad.width - pad._sideW
        height: pad.height
        columns: 3
        Repeater {
            model: keypad.labels
            delegate: PadKey {
                required property string modelData
                required property int index
                label: modelData
                width: grid.width / 3
                height: grid.height / 4
                // The pad's bottom-left corner is drawn on the blank key.
                radius: index === 9 ? pad.bottomLeftRadius : 0
            }
        }
    }
    Column {
        x: grid.width
        width: pad.width - grid.width
        height: pad.height
        PadKey { label: "delete"; width: parent.width; height: pad.height / 4 }
        PadKey { label: "clear"; shown: qsTrId("clear"); width: parent.width; height: pad.height / 4 }
        PadKey {
            label: "queRen"
            shown: qsTrId("queRen")
            width: parent.width
            height: pad.height / 2
            radius: pad.bottomRightRadius
            face: pad.confirmEnabled ? Theme.accentBright : Theme.dividerDark
            textColor: pad.confirmEnabled ? Theme.white : Theme.textHint
        }
    }
}
