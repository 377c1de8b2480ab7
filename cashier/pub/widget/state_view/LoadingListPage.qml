import QtQuick
import Cashier.Kit

// The list skeleton: rows of placeholders under a shimmering highlight moving across a light grey
// base.
Item {
    id: root
    objectName: "loadingListPage"
    property int rowCount: 10
    clip: true
    Rectangle { anchors.fill: parent; color: Theme.surfaceGrey }
    Column {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: ScreenScale.w(10) }
        spacing: ScreenScale.w(10)
        Repeater {
            model: root.rowCount
            delegate: SkeletonCell {
                width: parent.width
                height: ScreenScale.w(70)
                row: true
            }
        }
    }
    Rectangle {
        objectName: "loadingListShimmer"
        width: root.width / 3
        height: root.height
        opacity: 0.5
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: Theme.transparentWhite }
            GradientStop { position: 0.5; color: Theme.white67 }
            GradientStop { position: 1.0; color: Theme.transparentWhite }
        }
        NumberAnimation on x {
            from: -root.width / 3
            to: root.width
            duration: 1500
            loops: Animation.Infinite
        }
    }
}
