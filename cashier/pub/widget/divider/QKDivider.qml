import QtQuick
import Cashier.Kit

// The dashed divider: a box the larger of 12 units and the thickness high, holding in its middle
// a strip as high as the thickness, drawn as dashes and gaps each 4 % of the width long, starting
// with a dash at the left edge (the repeated half-colour gradient of the horizontal divider).
Item {
    id: divider
    property color color: Theme.dividerNotice
    property real thickness: ScreenScale.w(1)
    // One dash-and-gap period as a share of the width.
    readonly property real period: 0.08
    implicitHeight: Math.max(ScreenScale.w(12), thickness)

    Item {
        id: strip
        objectName: "qkDividerStrip"
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: divider.thickness
        clip: true
        Repeater {
            model: Math.ceil(1 / divider.period)
            Rectangle {
                required property int index
                x: index * divider.period * strip.width
                width: divider.period / 2 * strip.width
                height: strip.height
                color: divider.color
            }
        }
    }
}
