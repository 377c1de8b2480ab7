import QtQuick
import Cashier.Kit
import Cashier.MessageCenter

// The panel's tab bar: one tab, "message_center_notice_title", always selected.
Item {
    id: bar
    objectName: "messageCenterTabBar"
    property int currentIndex: 0
    implicitHeight: ScreenScale.w(56)

    Row {
        anchors { left: parent.left; leftMargin: ScreenScale.w(20); top: parent.top; bottom: parent.bottom }
        Item {
            width: tabText.implicitWidth + ScreenScale.w(16)
            height: parent.height
            Text {
                id: tabText
                objectName: "messageCenterNoticeTab"
                anchors.centerIn: parent
                text: qsTrId("message_center_notice_title")
                font.pixelSize: ScreenScale.w(18)
                font.bold: bar.currentIndex === 0
                color: Theme.textPrimary
            }
            Rectangle {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: ScreenScale.w(28)
                height: ScreenScale.w(3)
                radius: height / 2
                color: Theme.accent
                visible: bar.currentIndex === 0
            }
        }
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.dividerNotice
    }
}
