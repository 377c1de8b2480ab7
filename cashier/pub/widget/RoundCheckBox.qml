import QtQuick
import Cashier

// A square check box holding its own value: a tap flips it and reports the new value only while
// the box is selectable. A box that is not selectable shows its disabled face whatever its value.
Item {
    id: root
    property bool value: false
    property real size: ScreenScale.w(20)
    property bool selectable: true
    signal changed(bool value)

    // "check", "uncheck" or "disabled": the face shown.
    readonly property string face: !selectable ? "disabled" : (value ? "check" : "uncheck")

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        anchors.fill: parent
        radius: width * 0.2
        color: root.face === "check" ? "#1990FF" : (root.face === "disabled" ? "#E5E6EB" : "#FFFFFF")
        border.width: root.face === "uncheck" ? 1 : 0
        border.color: "#C9CDD4"
        Text {
            anchors.centerIn: parent
            visible: root.face === "check"
            text: "✓"
            font.pixelSize: parent.height * 0.75
            color: "#FFFFFF"
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: {
            root.value = !root.value
            if (root.selectable)
                root.changed(root.value)
        }
    }
}
