import QtQuick
import QtQuick.Shapes
import Cashier.Kit

// The template download's ring: the fraction received, or a turning arc while the length is unknown.
Item {
    id: ring
    property real progress: 0
    readonly property bool indeterminate: progress < 0
    width: ScreenScale.w(48)
    height: width

    Shape {
        anchors.fill: parent
        rotation: ring.indeterminate ? spin.angle : 0
        ShapePath {
            strokeColor: Theme.divider
            strokeWidth: ScreenScale.w(4)
            fillColor: Theme.transparent
            PathAngleArc { centerX: ring.width / 2; centerY: ring.height / 2; radiusX: ring.width / 2 - ScreenScale.w(3); radiusY: radiusX; startAngle: 0; sweepAngle: 360 }
        }
        ShapePath {
            strokeColor: Theme.accent
            strokeWidth: ScreenScale.w(4)
            fillColor: Theme.transparent
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: ring.width / 2; centerY: ring.height / 2
                radiusX: ring.width / 2 - ScreenScale.w(3); radiusY: radiusX
                startAngle: -90
                sweepAngle: ring.indeterminate ? 90 : 360 * Math.max(0, Math.min(1, ring.progress))
            }
        }
    }
    AppText {
        objectName: "excelImportProgressText"
        anchors.centerIn: parent
        visible: !ring.indeterminate
        text: Math.round(ring.progress * 100) + "%"
        size: AppText.Caption
        color: Theme.textPrimary
    }
    QtObject {
        id: spin
        property real angle: 0
    }
    NumberAnimation {
        target: spin; property: "angle"; from: 0; to: 360; duration: 1000
        loops: Animation.Infinite
        running: ring.visible && ring.indeterminate
    }
}
