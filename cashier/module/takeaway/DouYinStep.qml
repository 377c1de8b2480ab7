import QtQuick
import Cashier.Kit

// One step of the Douyin guide: the marker with the line to the next step, the step's texts, its
// screenshot and what follows it.
Row {
    id: step
    property string marker: ""
    property string screenshot: ""
    property bool lastStep: false
    default property alias texts: above.data
    property alias below: after.data
    spacing: ScreenScale.w(12)

    Item {
        width: ScreenScale.w(20)
        height: content.height
        AppIcon {
            id: mark
            name: step.marker
            size: 20
        }
        Rectangle {
            visible: !step.lastStep
            anchors { horizontalCenter: mark.horizontalCenter; top: mark.bottom; bottom: parent.bottom }
            width: 1
            color: Theme.accentLight
        }
        Rectangle {
            visible: step.lastStep
            anchors { horizontalCenter: mark.horizontalCenter; top: mark.bottom; topMargin: ScreenScale.w(4) }
            width: mark.width
            height: 1
            color: Theme.divider
        }
    }
    Column {
        id: content
        width: step.width - ScreenScale.w(32)
        spacing: ScreenScale.w(8)
        bottomPadding: ScreenScale.w(20)
        Column {
            id: above
            width: parent.width
            spacing: ScreenScale.w(4)
        }
        AppIcon {
            width: ScreenScale.w(506)
            height: ScreenScale.w(220)
            name: step.screenshot
        }
        Column {
            id: after
            width: parent.width
            spacing: ScreenScale.w(4)
        }
    }
}
