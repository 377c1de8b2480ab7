import QtQuick
import Cashier.AppBar
import Cashier.Kit

// The page frame of the selling screens: the title bar on top, below it the left, middle and right
// panels side by side in the width proportions 283 : 74 : 723 (left and middle on white), and the
// end drawer, 382 design units wide, that opens from the right edge over everything.
// The frame keeps its size while a system keyboard is shown.
Item {
    id: scaffold
    objectName: "cashierMainScaffold"

    property Component titleBar: null
    property Component leftPanel: null
    property Component middlePanel: null
    property Component rightPanel: null

    readonly property real _unit: width / 1080
    readonly property real titleHeight: ScreenScale.w(56)

    // The title bar's drawer buttons open the end drawer of the page around them.
    function openEndDrawer() { drawer.open() }
    function closeEndDrawer() { drawer.close() }

    Rectangle {
        anchors.fill: parent
        color: Theme.surfacePage
    }

    Loader {
        objectName: "scaffoldTitleBar"
        width: scaffold.width
        height: scaffold.titleHeight
        sourceComponent: scaffold.titleBar
    }

    Item {
        id: body
        y: scaffold.titleHeight
        width: scaffold.width
        height: scaffold.height - scaffold.titleHeight

        Rectangle {
            id: left
            objectName: "scaffoldLeftPanel"
            width: scaffold._unit * 283
            height: body.height
            color: Theme.white
            Loader {
                anchors.fill: parent
                sourceComponent: scaffold.leftPanel
            }
        }
        Rectangle {
            objectName: "scaffoldMiddlePanel"
            x: left.width
            width: scaffold._unit * 74
            height: body.height
            color: Theme.white
            Rectangle { width: 1; height: parent.height; color: Theme.divider }
            Loader {
                anchors.fill: parent
                sourceComponent: scaffold.middlePanel
            }
        }
        Loader {
            objectName: "scaffoldRightPanel"
            x: scaffold._unit * 357
            width: scaffold._unit * 723
            height: body.height
            sourceComponent: scaffold.rightPanel
        }
    }

    EndDrawerHost {
        id: drawer
        anchors.fill: parent
    }
}
