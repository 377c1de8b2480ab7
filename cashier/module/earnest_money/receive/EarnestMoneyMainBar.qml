import QtQuick
import Cashier.Kit
import Cashier.AppBar

// The deposits page's title bar, 56 design units high on blue: the way back, the two tabs
// (receive a deposit, deposit details; bold, white when chosen, under a white indicator) and the
// personal-centre button with the shop's logo.
Rectangle {
    id: bar
    objectName: "earnestMoneyMainBar"
    color: Theme.accentDeep

    property int currentIndex: 0
    property string shopLogo: ""
    signal back()
    signal tabTapped(int index)
    signal personalCenter()

    height: ScreenScale.w(56)

    Item {
        id: backButton
        objectName: "earnestMoneyMainBack"
        // Anchored, so that a right-to-left layout puts the way back at the right.
        anchors.left: parent.left
        height: parent.height
        width: ScreenScale.w(56)
        AppIcon {
            anchors.centerIn: parent
            name: "assets/images/return_icon.png"
            size: 35
            tint: Theme.white
        }
        MouseArea { anchors.fill: parent; onClicked: bar.back() }
    }

    Flickable {
        id: tabs
        anchors { left: backButton.right; right: personal.left; rightMargin: ScreenScale.w(16); bottom: parent.bottom }
        height: ScreenScale.w(50)
        contentWidth: tabRow.width
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Row {
            id: tabRow
            height: tabs.height
            Repeater {
                model: ["收订金", "订金明细"]
                delegate: Item {
                    id: tab
                    required property int index
                    required property string modelData
                    objectName: "earnestMoneyMainTab_" + index
                    readonly property bool chosen: bar.currentIndex === index
                    width: label.implicitWidth + ScreenScale.w(32)
                    height: tabRow.height
                    AppText {
                        id: label
                        objectName: "earnestMoneyMainTabLabel_" + tab.index
                        anchors.centerIn: parent
                        text: qsTrId(tab.modelData)
                        size: AppText.Emphasis
                        font.bold: true
                        color: tab.chosen ? Theme.white : Theme.white70
                    }
                    Rectangle {
                        visible: tab.chosen
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                        width: label.implicitWidth
                        height: ScreenScale.w(3)
                        radius: height / 2
                        color: Theme.white
                    }
                    MouseArea { anchors.fill: parent; onClicked: bar.tabTapped(tab.index) }
                }
            }
        }
    }

    AppBarButton {
        id: personal
        objectName: "earnestMoneyMainPersonalCenter"
        anchors { right: parent.right; rightMargin: ScreenScale.w(16); verticalCenter: parent.verticalCenter }
        iconAsset: "assets/images/img_avatar_new.png"
        label: qsTrId("personalCenter")
        imageUrl: bar.shopLogo
        onTapped: bar.personalCenter()
    }
}
