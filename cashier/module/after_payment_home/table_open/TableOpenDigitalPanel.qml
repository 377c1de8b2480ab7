import QtQuick
import Cashier.DineIn
import Cashier.Kit

// The guest-count keypad: twelve keys in three columns that edit the panel's field directly.
Item {
    id: pad
    property Item field: null
    property TableOpenMainState panelState: null
    readonly property real u: ScreenScale.factor
    readonly property var labels: ["1", "2", "3", "4", "5", "6", "7", "8", "9", qsTrId("clear"), "0", "delete"]
    readonly property var names: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "Clear", "0", "Delete"]

    function press(index) {
        if (!pad.field || !pad.panelState)
            return
        const f = pad.field
        const r = pad.panelState.press(index, f.text, f.selectionStart, f.selectionEnd)
        if (r.changed) {
            f.text = r.text
            f.cursorPosition = r.cursor
        }
        f.forceActiveFocus()
    }

    Grid {
        anchors.fill: parent
        columns: 3
        spacing: 8 * pad.u
        Repeater {
            model: 12
            delegate: Rectangle {
                required property int index
                objectName: "tableOpenKey" + pad.names[index]
                width: (pad.width - 16 * pad.u) / 3
                height: (pad.height - 24 * pad.u) / 4
                radius: 6 * pad.u
                color: keyArea.pressed ? Theme.borderTableButton : Theme.surfacePageCool
                AppText {
                    visible: index !== 11
                    anchors.centerIn: parent
                    text: pad.labels[index]
                    font.pixelSize: (index === 9 ? 18 : 24) * pad.u
                    font.bold: true
                    color: Theme.textDark
                }
                AppIcon {
                    visible: index === 11
                    anchors.centerIn: parent
                    name: "assets/images/keyboard_backspace_outlined.png"
                    size: 28
                }
                MouseArea { id: keyArea; anchors.fill: parent; onClicked: pad.press(index) }
            }
        }
    }
}
