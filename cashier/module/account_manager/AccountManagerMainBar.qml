import QtQuick
import Cashier.Kit
import Cashier.AccountManager

// The credit back office's title bar: the way back and the two tabs (the customers, the credit
// orders). The second tab opens only once its right is granted; the controller asks on every tap.
Rectangle {
    id: bar
    objectName: "accountManagerMainBar"
    property AccountManagerViewLogic logic: null
    readonly property var tabKeys: ["debtor_name", "debtor_detail"]

    height: ScreenScale.w(56)
    color: Theme.white

    Item {
        objectName: "accountManagerBack"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: ScreenScale.w(64)
        AppIcon {
            anchors.centerIn: parent
            name: "assets/images/return_icon.png"
            size: 20
        }
        MouseArea {
            anchors.fill: parent
            onClicked: if (bar.logic) bar.logic.back()
        }
    }
    Row {
        anchors { left: parent.left; leftMargin: ScreenScale.w(80); top: parent.top; bottom: parent.bottom }
        spacing: ScreenScale.w(32)
        Repeater {
            model: bar.tabKeys
            delegate: Item {
                id: tabItem
                required property string modelData
                required property int index
                readonly property bool chosen: bar.logic ? bar.logic.currentTab === index : index === 0
                objectName: "accountManagerTab_" + index
                width: tabText.implicitWidth + ScreenScale.w(16)
                height: parent.height
                AppText {
                    id: tabText
                    anchors.centerIn: parent
                    text: qsTrId(tabItem.modelData)
                    size: AppText.Title
                    font.bold: tabItem.chosen
                    color: tabItem.chosen ? Theme.accent : Theme.textPrimary
                }
                Rectangle {
                    visible: tabItem.chosen
                    anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                    width: tabText.implicitWidth
                    height: ScreenScale.w(3)
                    color: Theme.accent
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: if (bar.logic) bar.logic.tapTab(tabItem.index)
                }
            }
        }
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.divider
    }
}
