import QtQuick
import Cashier.Kit

// The tab strip of the order detail's lower half, 40 units high with a thin rule along its
// bottom: "access_depositGoods" and "access_operationRecords" in bold, left aligned and scrollable.
// A tap only switches the lower pages.
Item {
    id: bar
    objectName: "accessManagerRightTabBar"
    property int currentIndex: 0
    signal tabTapped(int index)

    height: ScreenScale.w(40)

    ListView {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: rule.top; leftMargin: ScreenScale.w(12) }
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        spacing: ScreenScale.w(28)
        model: ["access_depositGoods", "access_operationRecords"]
        delegate: Item {
            id: tab
            required property string modelData
            required property int index
            readonly property bool chosen: bar.currentIndex === index
            objectName: "accessManagerRightTab_" + index
            width: tabText.implicitWidth
            height: ListView.view.height
            AppText {
                id: tabText
                anchors.centerIn: parent
                text: qsTrId(tab.modelData)
                size: 15
                font.bold: true
                color: tab.chosen ? Theme.accent : Theme.textPrimary
            }
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: ScreenScale.w(2)
                color: Theme.accent
                visible: tab.chosen
            }
            TapHandler { onTapped: bar.tabTapped(tab.index) }
        }
    }
    Rectangle {
        id: rule
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.divider
    }
}
