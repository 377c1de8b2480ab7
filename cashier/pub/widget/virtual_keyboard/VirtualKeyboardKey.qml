import QtQuick
import Cashier.Kit

// One key of the on-screen keyboard. The colours tell the kinds apart: digits light grey, other
// characters white, delete red, mode switch and confirm blue, system keyboard orange.
Item {
    id: key

    required property var keyDef
    property bool isShiftOn: false
    // "english" or "chinese": which half of the mode-switch label is marked.
    property string displayMode: "english"
    signal tapped()

    objectName: "vkKey_" + (keyDef.type === "character" ? keyDef.value : keyDef.type)

    readonly property bool _function: keyDef.functionKey === true
    readonly property bool _digit: keyDef.type === "character" && /^[0-9]$/.test(keyDef.value || "")
    readonly property color _face: {
        switch (keyDef.type) {
        case "delete": return Theme.negative
        case "modeSwitch":
        case "confirm": return Theme.accentBright
        case "systemKeyboard": return Theme.warning
        case "character": return _digit ? Theme.surfaceKey : Theme.white
        default: return Theme.white
        }
    }
    readonly property bool _outlined: !_function
    readonly property color _labelColor: _function ? Theme.white : Theme.textPrimary
    readonly property real _fontSize: Math.max(8, height * 0.36)

    // The raised look: a slightly darker copy under the face.
    Rectangle {
        anchors.fill: face
        anchors.topMargin: 1.5
        anchors.bottomMargin: -1.5
        radius: face.radius
        color: Theme.black15
    }
    Rectangle {
        id: face
        anchors.fill: parent
        radius: Math.min(6, height * 0.14)
        color: key._face
        border.width: key._outlined ? 1 : 0
        border.color: Theme.borderKeyboard

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            visible: tapArea.pressed
            color: key._function ? Theme.white20 : Theme.black08
        }
    }

    Loader {
        anchors.centerIn: parent
        sourceComponent: key.keyDef.type === "delete" ? backspace
                       : key.keyDef.type === "modeSwitch" ? modeSwitch : label
    }
    Component {
        id: backspace
        AppIcon { name: "assets/images/keyboard_backspace.png"; width: key.height * 0.5; height: width }
    }
    Component {
        id: label
        AppText {
            objectName: "vkKeyLabel"
            // The function keys speak the interface language; the layout names them in Chinese.
            text: {
                switch (key.keyDef.type) {
                case "character":
                    return key.isShiftOn ? String(key.keyDef.label).toUpperCase() : key.keyDef.label
                case "shift":
                    return qsTrId(key.isShiftOn ? "keyboard_upper_case" : "keyboard_lower_case")
                case "systemKeyboard":
                    return qsTrId("keyboard_system_input")
                case "collapse":
                    return qsTrId("keyboard_collapse")
                case "confirm":
                    return qsTrId("keyboard_confirm")
                default:
                    return key.keyDef.label
                }
            }
            // A name longer than its key takes a second line between words (or at a word's
            // marked division) and, only when two lines are still too wide, a smaller size, never
            // below the smallest text size.
            width: key.width - 4
            height: key.height - 4
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            lineHeight: 0.9
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.smallestTextSize
            font.pixelSize: key.keyDef.type === "character" ? key._fontSize : key._fontSize * 0.8
            font.bold: true
            color: key._labelColor
        }
    }
    Component {
        id: modeSwitch
        Row {
            id: modeRow
            readonly property bool english: key.displayMode === "english"
            // A long name of the English mode (in some scripts) draws the pair smaller so that it
            // stays on its key, never below the smallest text size.
            readonly property real naturalWidth: modeMetrics.advanceWidth(englishName.text) * (english ? 1 : 0.7)
                                                 + modeMetrics.advanceWidth("/") * 0.7
                                                 + modeMetrics.advanceWidth("中") * (english ? 0.7 : 1)
            readonly property real fit: Math.max(Theme.smallestTextSize / (key._fontSize * 0.7),
                                                 Math.min(1, (key.width - 8) / Math.max(1, naturalWidth)))
            readonly property real size: key._fontSize * fit
            AppFontMetrics { id: modeMetrics; font.pixelSize: key._fontSize; font.bold: true }
            AppText {
                id: englishName
                objectName: "vkModeEnglish"
                anchors.baseline: slash.baseline
                text: qsTrId("keyboard_mode_english")
                font.pixelSize: parent.english ? modeRow.size : modeRow.size * 0.7
                font.bold: parent.english
                color: Theme.white
            }
            AppText {
                id: slash
                text: "/"
                font.pixelSize: modeRow.size * 0.7
                color: Theme.white
            }
            AppText {
                anchors.baseline: slash.baseline
                text: "中"
                font.pixelSize: parent.english ? modeRow.size * 0.7 : modeRow.size
                font.bold: !parent.english
                color: Theme.white
            }
        }
    }

    MouseArea {
        id: tapArea
        anchors.fill: parent
        onClicked: key.tapped()
    }
}
