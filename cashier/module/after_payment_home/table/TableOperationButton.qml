import QtQuick
import Cashier.DineIn
import Cashier.Kit

// A table operation of the left column: a bold centred label on a button of 45 units or more.
Rectangle {
    id: button
    required property string label
    property color background: Theme.white
    property color borderColour: Theme.borderTableButton
    property color labelColour: Theme.textDark
    property real u: ScreenScale.factor
    signal tapped()

    // A label longer than the button (in some languages) takes a second line between its words
    // and the button grows to hold it; a single word longer than the button shrinks a little.
    height: Math.max(45 * u, lines.implicitHeight + 12 * u)
    radius: 6 * u
    color: background
    border.width: 1
    border.color: borderColour
    // The label laid out at its own size: how many lines it takes.
    Text {
        id: lines
        visible: false
        width: caption.width
        wrapMode: Text.WordWrap
        text: caption.text
        font: caption.font
    }
    Text {
        id: caption
        anchors.centerIn: parent
        width: parent.width - 8 * button.u
        height: parent.height - 8 * button.u
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
        minimumPixelSize: Math.max(Theme.smallestTextSize, 9 * button.u)
        text: button.label
        font.pixelSize: 14 * button.u
        font.bold: true
        color: button.labelColour
    }
    MouseArea {
        anchors.fill: parent
        onClicked: button.tapped()
    }
}
