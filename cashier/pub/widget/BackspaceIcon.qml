import QtQuick
import QtQuick.Shapes

// The backspace icon of keyboards and keypads, drawn as an outline: a key cap pointing left with
// a cross in it.
Item {
    id: icon
    property color color: "#333333"
    property real lineWidth: Math.max(1.2, width / 14)
    implicitWidth: 24
    implicitHeight: 18

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: icon.color
            strokeWidth: icon.lineWidth
            fillColor: "transparent"
            joinStyle: ShapePath.RoundJoin
            startX: icon.width * 0.3; startY: icon.lineWidth
            PathLine { x: icon.width - icon.lineWidth; y: icon.lineWidth }
            PathLine { x: icon.width - icon.lineWidth; y: icon.height - icon.lineWidth }
            PathLine { x: icon.width * 0.3; y: icon.height - icon.lineWidth }
            PathLine { x: icon.lineWidth; y: icon.height / 2 }
            PathLine { x: icon.width * 0.3; y: icon.lineWidth }
        }
        ShapePath {
            strokeColor: icon.color
            strokeWidth: icon.lineWidth
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            startX: icon.width * 0.47; startY: icon.height * 0.32
            PathLine { x: icon.width * 0.75; y: icon.height * 0.68 }
            PathMove { x: icon.width * 0.75; y: icon.height * 0.32 }
            PathLine { x: icon.width * 0.47; y: icon.height * 0.68 }
        }
    }
}
