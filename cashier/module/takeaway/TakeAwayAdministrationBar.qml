import QtQuick
import Cashier.AppBar
import Cashier.Kit

// The administration's blue bar (56 high): the back control that leaves the takeaway page, then
// the tabs settings, orders and goods; the chosen tab is white with its indicator.
Rectangle {
    id: bar
    objectName: "takeAwayAdministrationBar"
    property int currentTab: 0
    signal tabRequested(int index)
    readonly property var keys: ["hc_outer_mai_she_built", "hc_outer_mai_ding_order", "hc_outer_mai__stand"]
    height: ScreenScale.w(56)
    color: Theme.accentDeep

    TopNavigationItemLogic { id: navigation }

    Item {
        id: back
        objectName: "takeAwayAdministrationBack"
        width: ScreenScale.w(56)
        height: parent.height
        AppIcon {
            anchors.centerIn: parent
            name: "assets/images/return_icon.png"
            tint: Theme.white
        }
        TapHandler { onTapped: navigation.back() }
    }
    Flickable {
        anchors { left: back.right; right: parent.right; top: parent.top; bottom: parent.bottom }
        contentWidth: tabs.width
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Row {
            id: tabs
            height: bar.height
            spacing: ScreenScale.w(32)
            Repeater {
                model: bar.keys.length
                delegate: Item {
                    required property int index
                    objectName: "takeAwayAdministrationTab_" + index
                    width: label.implicitWidth
                    height: tabs.height
                    AppText {
                        id: label
                        anchors.centerIn: parent
                        text: qsTrId(bar.keys[index])
                        size: AppText.Title
                        font.bold: bar.currentTab === index
                        color: bar.currentTab === index ? Theme.white : Theme.accentLight
                    }
                    Rectangle {
                        visible: bar.currentTab === index
                        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                        width: ScreenScale.w(28)
                        height: ScreenScale.w(3)
                        radius: height / 2
                        color: Theme.white
                    }
                    TapHandler { onTapped: bar.tabRequested(index) }
                }
            }
        }
    }
}
