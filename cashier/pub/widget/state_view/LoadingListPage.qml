import QtQuick
import Cashier.Kit

// The list skeleton: rows of placeholders under a shimmering highlight moving across a light grey
// base.
Item {
    id: root
    objectName: "loadingListPage"
    property int rowCount: 10
    clip: true
    Rectangle { anchors.fill: parent; color: "#F2F3F5" }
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
            GradientStop { position: 0.0; color: "#00FFFFFF" }
            GradientStop { position: 0.5; color: "#AAFFFFFF" }
            GradientStop { position: 1.0; color: "#00FFFFFF" }
        }
        NumberAnimation on x {
            from: -root.width / 3
            to: root.width
            duration: 1500
            loops: Animation.Infinite
        }
    }
}
