import QtQuick
import Cashier.Kit

// Four small boxes of an IP address separated by ".", each at most three characters. The boxes
// show the parts of `ip` when it has four; every edit reports the four box texts joined by ".".
Row {
    id: boxes
    property string ip: ""
    property string namePrefix: "ipItem"
    signal edited(string ip)
    spacing: ScreenScale.w(4)

    function joined() {
        let parts = []
        for (let i = 0; i < 4; ++i)
            parts.push(repeater.itemAt(i) ? repeater.itemAt(i).text : "")
        return parts.join(".")
    }
    function show(parts) {
        for (let i = 0; i < 4; ++i)
            if (repeater.itemAt(i))
                repeater.itemAt(i).text = parts.length === 4 ? parts[i] : ""
    }

    Repeater {
        id: repeater
        model: 4
        delegate: Row {
            id: part
            required property int index
            property alias text: input.text
            spacing: ScreenScale.w(4)
            Rectangle {
                width: ScreenScale.w(52)
                height: ScreenScale.w(36)
                radius: ScreenScale.w(4)
                color: Theme.surfaceInput
                border.color: input.activeFocus ? Theme.accent : Theme.borderInput
                border.width: 1
                TextInput {
                    id: input
                    objectName: boxes.namePrefix + "_" + part.index
                    anchors.fill: parent
                    horizontalAlignment: TextInput.AlignHCenter
                    verticalAlignment: TextInput.AlignVCenter
                    maximumLength: 3
                    inputMethodHints: Qt.ImhDigitsOnly
                    font.pixelSize: ScreenScale.w(16)
                    color: Theme.textPrimary
                    onTextEdited: boxes.edited(boxes.joined())
                }
            }
            Text {
                visible: part.index < 3
                anchors.verticalCenter: parent.verticalCenter
                text: "."
                font.pixelSize: ScreenScale.w(18)
                color: Theme.textPrimary
            }
        }
    }
}
