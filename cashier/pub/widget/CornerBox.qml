import QtQuick
import QtQuick.Shapes
import Cashier.Kit

// A box with its own radius per corner, a fill and an outline.
Item {
    id: box
    property real topLeftRadius: 0
    property real topRightRadius: 0
    property real bottomLeftRadius: 0
    property real bottomRightRadius: 0
    property color color: Theme.transparent
    property color borderColor: Theme.transparent
    property real borderWidth: 0

    readonly property real _h: borderWidth / 2
    readonly property real _tl: Math.min(topLeftRadius, width / 2, height / 2)
    readonly property real _tr: Math.min(topRightRadius, width / 2, height / 2)
    readonly property real _bl: Math.min(bottomLeftRadius, width / 2, height / 2)
    readonly property real _br: Math.min(bottomRightRadius, width / 2, height / 2)

    Shape {
        anchors.fill: parent
        ShapePath {
            fillColor: box.color
            strokeColor: box.borderWidth > 0 ? box.borderColor : Theme.transparent
            strokeWidth: box.borderWidth
            startX: box._h + box._tl; startY: box._h
            PathLine { x: box.width - box._h - box._tr; y: box._h }
            PathArc { x: box.width - box._h; y: box._h + box._tr; radiusX: box._tr; radiusY: box._tr }
            PathLine { x: box.width - box._h; y: box.height - box._h - box._br }
            PathArc { x: box.width - box._h - box._br; y: box.height - box._h; radiusX: box._br; radiusY: box._br }
            PathLine { x: box._h + box._bl; y: box.height - box._h }
            PathArc { x: box._h; y: box.height - box._h - box._bl; radiusX: box._bl; radiusY: box._bl }
            PathLine { x: box._h; y: box._h + box._tl }
            PathArc { x: box._h + box._tl; y: box._h; radiusX: box._tl; radiusY: box._tl }
        }
    }
}
