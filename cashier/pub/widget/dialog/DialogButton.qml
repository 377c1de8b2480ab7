import QtQuick
import Cashier.Kit

// A dialog button: filled (the confirming one), outlined, or plain text. A borderless button that
// fills a card's bottom edge takes the card's radius and squares off the corners that do not meet
// the card's own rounded corner (Qt Quick rounds all four corners of a rectangle or none).
Rectangle {
    id: root
    property string text: ""
    property bool filled: false
    property bool outlined: !filled
    property color accent: Theme.accent
    property bool squareTop: false
    property bool squareLeft: false
    property bool squareRight: false
    // The dialog's cancel: Esc and the back key in the dialog do what a tap on it does.
    property bool dialogCancel: false
    signal clicked()

    implicitWidth: Math.max(ScreenScale.w(100), label.implicitWidth + ScreenScale.w(24))
    implicitHeight: ScreenScale.w(40)
    radius: ScreenScale.w(4)
    color: filled ? accent : Theme.white
    border.width: outlined ? 1 : 0
    border.color: outlined ? Theme.borderInput : Theme.transparent
    opacity: enabled ? 1 : 0.5

    Rectangle {
        visible: root.squareTop
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: root.radius
        color: root.color
    }
    Rectangle {
        visible: root.squareLeft
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: root.radius
        color: root.color
    }
    Rectangle {
        visible: root.squareRight
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: root.radius
        color: root.color
    }
    Text {
        id: label
        anchors.centerIn: parent
        text: root.text
        color: root.filled ? Theme.white : Theme.textPrimary
        font.pixelSize: ScreenScale.w(14)
        elide: Text.ElideRight
        width: Math.min(implicitWidth, root.width - ScreenScale.w(8))
        horizontalAlignment: Text.AlignHCenter
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
