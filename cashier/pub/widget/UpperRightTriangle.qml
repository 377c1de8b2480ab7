import QtQuick

// Cuts its children to the corner triangle (0, 0), (w, h), (w, 0): the half of the box above the
// diagonal from the top-left to the bottom-right corner. The cut is a clipping box turned along
// the diagonal; the children are turned back inside it, so they keep their place and size.
Item {
    id: root
    default property alias content: holder.data

    readonly property real _diagonal: Math.sqrt(width * width + height * height)
    readonly property real _angle: Math.atan2(height, width) * 180 / Math.PI
    // The triangle's height over the diagonal (distance of the top-right corner from it).
    readonly property real _depth: _diagonal > 0 ? width * height / _diagonal : 0

    Item {
        id: clipper
        width: root._diagonal
        height: root._depth
        clip: true
        transform: [
            Translate { y: -root._depth },
            Rotation { origin.x: 0; origin.y: 0; angle: root._angle }
        ]
        Item {
            id: holder
            width: root.width
            height: root.height
            transform: [
                Rotation { origin.x: 0; origin.y: 0; angle: -root._angle },
                Translate { y: root._depth }
            ]
        }
    }
}
