import QtQuick
import Cashier.Kit

// The flat, outlined cell of a keypad grid. Its label is the child; a tap anywhere runs tap with
// the empty text (the argument carries nothing).
Item {
    id: btn
    default property alias child: content.data
    // Absent (0): the size of the cell it sits in.
    property real btnWidth: 0
    property real btnHeight: 0
    property color color: Theme.transparent
    property real topLeftRadius: 0
    property real topRightRadius: 0
    property real bottomLeftRadius: 0
    property real bottomRightRadius: 0
    signal tap(string value)

    function back() { tap("") }

    width: btnWidth > 0 ? btnWidth : (parent ? parent.width : 0)
    height: btnHeight > 0 ? btnHeight : (parent ? parent.height : 0)

    CornerBox {
        anchors.fill: parent
        color: area.pressed ? Qt.darker(btn.color.a > 0 ? btn.color : Theme.white, 1.05) : btn.color
        borderColor: Theme.borderGrey
        borderWidth: 1
        topLeftRadius: btn.topLeftRadius
        topRightRadius: btn.topRightRadius
        bottomLeftRadius: btn.bottomLeftRadius
        bottomRightRadius: btn.bottomRightRadius
    }
    Item {
        id: content
        anchors.centerIn: parent
        width: childrenRect.width
        height: childrenRect.height
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: btn.back()
    }
}
