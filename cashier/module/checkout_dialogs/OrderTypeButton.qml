import QtQuick
import Cashier.CheckoutDialogs
import Cashier.Kit

// One order way: light blue with a blue frame and label when chosen, white with a grey frame
// otherwise; the whole box takes the tap.
Rectangle {
    id: button
    property string text: ""
    property bool selected: false
    property int alignment: Text.AlignHCenter
    // The narrowest width that holds the label's longest part that may not be broken (a word, in
    // Japanese a run of kana) with its margins: a narrower box would let the label run past it.
    readonly property real unbrokenWidth: unbroken.contentWidth + 2 * ScreenScale.w(6)
    signal tapped()

    // A long label takes the lines it needs, between words, and the box grows with it.
    implicitHeight: Math.max(ScreenScale.w(44), label.implicitHeight + ScreenScale.w(12))
    radius: ScreenScale.w(4)
    color: selected ? Theme.selectedFillLight : Theme.white
    border.width: 1
    border.color: selected ? Theme.accent : Theme.borderInput
    Text {
        id: label
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter
                  leftMargin: ScreenScale.w(6); rightMargin: ScreenScale.w(6) }
        horizontalAlignment: button.alignment
        wrapMode: Text.WordWrap
        lineHeight: 0.9
        text: button.text
        font.pixelSize: ScreenScale.w(13)
        color: button.selected ? Theme.accent : Theme.textPrimary
    }
    // Laid out one part a line, never shown: its widest line is the longest part.
    Text {
        id: unbroken
        visible: false
        width: 1
        wrapMode: label.wrapMode
        text: label.text
        font: label.font
    }
    MouseArea { anchors.fill: parent; onClicked: button.tapped() }
}
