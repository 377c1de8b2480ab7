import QtQuick
import Cashier.DineIn
import Cashier.Kit

// A table operation of the left column: a bold centred label on a 45-unit button.
Rectangle {
    id: button
    required property string label
    property color background: Theme.white
    property color borderColour: Theme.borderTableButton
    property color labelColour: Theme.textDark
    property real u: ScreenScale.factor
    signal tapped()

    height: 45 * u
    radius: 6 * u
    color: background
    border.width: 1
    border.color: borderColour
    Text {
        anchors.centerIn: parent
        width: parent.width - 8 * button.u
        horizontalAlignment: Text.AlignHCenter
        // A label longer than the button (in some languages) shrinks before it is cut.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.max(Theme.smallestTextSize, 9 * button.u)
        elide: Text.ElideRight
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
