import QtQuick
import Cashier.DineIn
import Cashier.Kit

// One status filter: a dot in the status colour, the label (with its count where the language
// shows it); selected, it takes its own background and a bold label in its label colour.
Rectangle {
    id: button
    required property bool selected
    required property string label
    property color selectedBackground: Theme.surfaceChip
    property color borderColour: Theme.borderTableButton
    property color statusColour: Theme.textDark
    property var dotRim: undefined
    property color selectedLabelColour: statusColour
    property color labelColour: Theme.textSlate
    property real u: ScreenScale.factor
    signal tapped()

    height: 45 * u
    radius: 6 * u
    color: selected ? selectedBackground : Theme.white
    border.width: selected ? 0 : 1
    border.color: borderColour

    Rectangle {
        anchors.left: parent.left
        anchors.leftMargin: 12 * button.u
        anchors.verticalCenter: parent.verticalCenter
        width: 10 * button.u
        height: width
        radius: 2 * button.u
        color: button.statusColour
        border.width: !button.selected && button.dotRim !== undefined ? 1 : 0
        border.color: button.dotRim !== undefined ? button.dotRim : Theme.transparent
    }
    Text {
        objectName: "label"
        anchors.left: parent.left
        anchors.leftMargin: 30 * button.u
        width: parent.width - 36 * button.u
        anchors.verticalCenter: parent.verticalCenter
        text: button.label
        // A long label takes a second line (the button has room for two), between words.
        wrapMode: Text.WordWrap
        lineHeight: 0.9
        font.pixelSize: 14 * button.u
        font.bold: button.selected
        color: button.selected ? button.selectedLabelColour : button.labelColour
    }
    MouseArea {
        anchors.fill: parent
        onClicked: button.tapped()
    }
}
