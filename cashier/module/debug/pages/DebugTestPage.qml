import QtQuick
import Cashier.Kit
import Cashier.Debug

// The frame of a test page of the debug area: white, a centred title with the back arrow (and
// Esc) to the debug page, the page's content under it.
Item {
    id: frame
    property string title: ""
    default property alias content: body.data

    focus: true
    Keys.onEscapePressed: Navigator.pop()
    Component.onCompleted: forceActiveFocus()

    Rectangle {
        anchors.fill: parent
        color: Theme.white
    }
    DebugTitleBar {
        id: titleBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: frame.title
        onBack: Navigator.pop()
    }
    Item {
        id: body
        anchors { left: parent.left; right: parent.right; top: titleBar.bottom; bottom: parent.bottom
                  margins: ScreenScale.w(24) }
    }
}
