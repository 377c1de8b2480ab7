import QtQuick
import Cashier.Kit

// The VIP page's top bar: the way back and the strip of the three tabs. A tap on a tab only asks
// for it; the page's state moves the strip once the tab may be shown.
Rectangle {
    id: bar
    objectName: "vipManagerMainBar"
    property int currentTab: 0
    signal backRequested()
    signal tabRequested(int index)
    color: Theme.accent

    Item {
        id: back
        objectName: "vipManagerBack"
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        width: ScreenScale.w(56)
        height: parent.height
        AppIcon {
            anchors.centerIn: parent
            name: "assets/images/return_icon.png"
            size: 20
            tint: Theme.white
        }
        MouseArea {
            anchors.fill: parent
            onClicked: bar.backRequested()
        }
    }
    Flickable {
        anchors { left: back.right; right: parent.right; top: parent.top; bottom: parent.bottom }
        contentWidth: strip.width
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Row {
            id: strip
            height: parent.height
            spacing: ScreenScale.w(40)
            Repeater {
                model: ["vip_memberList", "vio_transactionRecords", "vip_scoreRecord"]
                delegate: Item {
                    id: tab
                    required property int index
                    required property string modelData
                    readonly property bool chosen: bar.currentTab === index
                    objectName: "vipManagerTab_" + index
                    width: Math.max(ScreenScale.w(100), tabText.implicitWidth)
                    height: bar.height
                    AppText {
                        id: tabText
                        anchors.centerIn: parent
                        text: qsTrId(tab.modelData)
                        size: AppText.Title
                        font.bold: tab.chosen
                        color: Theme.white
                        opacity: tab.chosen ? 1 : 0.75
                    }
                    Rectangle {
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                        width: ScreenScale.w(40)
                        height: ScreenScale.w(3)
                        color: Theme.white
                        visible: tab.chosen
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: bar.tabRequested(tab.index)
                    }
                }
            }
        }
    }
}
