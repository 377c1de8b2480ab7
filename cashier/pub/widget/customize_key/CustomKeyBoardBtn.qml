import QtQuick
import Cashier.Kit

// The raised key: a small margin on every side, rounded corners and a soft shadow below. A tap
// runs tap with the empty text.
Item {
    id: btn
    default property alias child: content.data
    property color color: Theme.white
    signal tap(string value)

    function back() { tap("") }

    implicitWidth: ScreenScale.w(60)
    implicitHeight: ScreenScale.w(48)
    readonly property real _margin: ScreenScale.w(3)

    Rectangle {
        x: btn._margin
        y: btn._margin + 2
        width: btn.width - 2 * btn._margin
        height: btn.height - 2 * btn._margin
        radius: ScreenScale.w(6)
        color: Theme.black12
    }
    Rectangle {
        id: face
        x: btn._margin
        y: btn._margin
        width: btn.width - 2 * btn._margin
        height: btn.height - 2 * btn._margin
        radius: ScreenScale.w(6)
        color: area.pressed ? Qt.darker(btn.color, 1.06) : btn.color
        Item {
            id: content
            anchors.centerIn: parent
            width: childrenRect.width
            height: childrenRect.height
        }
    }
    MouseArea {
        id: area
        anchors.fill: face
        onClicked: btn.back()
    }
}
