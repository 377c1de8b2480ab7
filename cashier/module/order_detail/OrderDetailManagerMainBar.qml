import QtQuick
import Cashier.AppBar
import Cashier.Kit

// The top bar of the order records: the way back, one tab per kind of order (the platform tab in
// the edition that has it) and the personal-centre button.
Rectangle {
    id: bar
    objectName: "orderDetailManagerMainBar"
    property int tabCount: 3
    property int currentTab: 0
    property string shopLogo: ""
    signal backRequested()
    signal tabRequested(int index)
    signal personalCentreRequested()
    color: Theme.accent

    Item {
        objectName: "orderDetailBack"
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
    Row {
        anchors.centerIn: parent
        spacing: ScreenScale.w(40)
        Repeater {
            model: bar.tabCount
            delegate: Item {
                id: tab
                required property int index
                readonly property bool chosen: bar.currentTab === index
                objectName: "orderDetailTab_" + index
                width: Math.max(ScreenScale.w(100), tabText.implicitWidth)
                height: bar.height
                AppText {
                    id: tabText
                    anchors.centerIn: parent
                    text: qsTrId(["dineInOrder", "takeoutOrder", "pickUpOrder", "takeoutPlatformOrder"][tab.index])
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
    AppBarButton {
        objectName: "orderDetailPersonalCenter"
        anchors { right: parent.right; rightMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
        iconAsset: "assets/images/img_avatar_new.png"
        label: qsTrId("personalCenter")
        imageUrl: bar.shopLogo
        onTapped: bar.personalCentreRequested()
    }
}
