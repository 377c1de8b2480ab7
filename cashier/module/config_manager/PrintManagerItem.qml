import QtQuick
import Cashier.ConfigManager
import Cashier.Kit

// One printer card: the picture of its connection kind, its name, its description lines, the
// status, edit and test buttons, and the corner tag of its state.
Rectangle {
    id: item
    required property PrintManagerLogic logic
    required property int index
    required property var card
    objectName: "printerCard_" + index
    radius: ScreenScale.w(8)
    color: Theme.white
    clip: true

    AppIcon {
        id: icon
        anchors { left: parent.left; top: parent.top; leftMargin: ScreenScale.w(16); topMargin: ScreenScale.w(16) }
        name: item.card.image
        size: 40
    }
    Text {
        objectName: "printerCardName_" + item.index
        anchors { left: icon.right; leftMargin: ScreenScale.w(12); right: parent.right; rightMargin: ScreenScale.w(64)
                  verticalCenter: icon.verticalCenter }
        text: item.card.name
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        font.pixelSize: ScreenScale.w(17)
        font.bold: true
        color: Theme.textPrimary
    }
    Column {
        id: texts
        anchors { left: parent.left; leftMargin: ScreenScale.w(12); right: parent.right; rightMargin: ScreenScale.w(12)
                  top: icon.bottom; topMargin: ScreenScale.w(10) }
        spacing: ScreenScale.w(4)
        Repeater {
            model: item.card.lines
            delegate: Text {
                required property var modelData
                required property int index
                objectName: "printerCardLine_" + item.index + "_" + index
                width: texts.width
                text: modelData.text
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.pixelSize: ScreenScale.w(12)
                color: modelData.grey ? Theme.textHint : Theme.textSecondary
            }
        }
    }

    // The corner tag.
    Rectangle {
        objectName: "printerCardCorner_" + item.index
        anchors { right: parent.right; top: parent.top }
        width: cornerText.implicitWidth + ScreenScale.w(16)
        height: ScreenScale.w(24)
        color: item.card.cornerColor
        Text {
            id: cornerText
            objectName: "printerCardCornerText_" + item.index
            anchors.centerIn: parent
            text: item.card.cornerText
            font.pixelSize: ScreenScale.w(12)
            color: Theme.white
        }
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: buttons.top }
        height: 1
        color: Theme.divider
    }
    // The three actions share the width: each gets the room of its longest word and an equal part
    // of what is left, and a name of several words may take a second line. Where their words do
    // not fit side by side, the test action takes a line of its own under the other two.
    Flow {
        id: buttons
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        readonly property bool stacked: narrowest > width
        height: stacked ? 2 * ScreenScale.w(48) : ScreenScale.w(48)
        readonly property real narrowest: {
            let sum = 0
            for (let i = 0; i < actions.count; ++i)
                sum += actions.itemAt(i) ? actions.itemAt(i).narrowest : 0
            return sum
        }
        Repeater {
            id: actions
            model: [
                { name: "printerChangeStatusBtn_", label: item.card.statusText, action: "status" },
                { name: "printerEditeBtn_", label: qsTrId("edit"), action: "edit" },
                { name: "printerTestBtn_", label: qsTrId("print_printTest"), action: "test" }
            ]
            delegate: Item {
                id: button
                required property var modelData
                required property int index
                objectName: modelData.name + item.index
                readonly property string text: modelData.label
                readonly property real narrowest: longestWord.advanceWidth + ScreenScale.w(8) + 2
                width: buttons.stacked ? (index < 2 ? buttons.width / 2 : buttons.width)
                                       : narrowest + Math.max(0, buttons.width - buttons.narrowest) / 3
                height: ScreenScale.w(48)
                TextMetrics {
                    id: longestWord
                    font: label.font
                    text: button.text.split(/\s+/).reduce((a, b) => b.length > a.length ? b : a, "")
                }
                Rectangle {
                    visible: button.index > 0 && !(buttons.stacked && button.index === 2)
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                    width: 1
                    height: parent.height * 0.5
                    color: Theme.divider
                }
                Text {
                    id: label
                    anchors.centerIn: parent
                    width: parent.width - ScreenScale.w(8)
                    horizontalAlignment: Text.AlignHCenter
                    text: button.text
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font.pixelSize: ScreenScale.w(15)
                    color: Theme.accent
                }
                TapHandler {
                    onTapped: {
                        if (button.modelData.action === "status")
                            item.logic.changeStatus(item.index)
                        else if (button.modelData.action === "edit")
                            item.logic.edit(item.index)
                        else
                            item.logic.testPrint(item.index)
                    }
                }
            }
        }
    }
}
