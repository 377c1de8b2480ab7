import QtQuick
import Cashier.Kit
import Cashier.MessageCenter

// The message centre of the end drawer: its tab bar with the one notice tab, and the notice list
// below it, kept while the panel exists.
Rectangle {
    id: root
    objectName: "messageCenterMain"
    color: Theme.white
    implicitWidth: ScreenScale.w(400)
    implicitHeight: ScreenScale.w(500)
    radius: ScreenScale.w(8)

    MessageCenterTabBar {
        id: tabs
        anchors { left: parent.left; right: parent.right; top: parent.top }
    }
    MessageCenterNoticeView {
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom }
    }
}
