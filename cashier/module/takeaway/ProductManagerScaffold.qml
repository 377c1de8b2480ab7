import QtQuick
import Cashier.Kit
import Cashier.Takeaway

// The goods tab's frame: the platform list beside the right pane (180 : 800), a light grey bar
// between them.
Item {
    id: frame
    property Component platformList: null
    property Component rightPane: null
    readonly property real barWidth: ScreenScale.w(10)
    readonly property real listWidth: (width - barWidth) * 180 / 980

    Loader {
        objectName: "productManagerPlatforms"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: frame.listWidth
        sourceComponent: frame.platformList
    }
    Rectangle {
        id: bar
        x: frame.listWidth
        width: frame.barWidth
        height: parent.height
        color: Theme.surfacePage
    }
    Loader {
        objectName: "productManagerRightPane"
        anchors { left: bar.right; right: parent.right; top: parent.top; bottom: parent.bottom }
        sourceComponent: frame.rightPane
    }
}
