import QtQuick
import Cashier.Kit
import Cashier.AppBar
import Cashier.CallFoodPickUp

// The call-number page's title bar, 56 design units high, in the call-number blue: the back
// arrow, the two tab titles (bold 18, 50 high, packed from the left; the selected one and its
// indicator near-white, the other light blue) and the personal-centre button with the shop logo.
Rectangle {
    id: bar
    objectName: "callFoodPickUpMainBar"
    color: Theme.accent

    required property CallFoodPickUpTabController tabs
    property string shopLogo: ""
    signal back()
    signal tabTapped(int index)
    signal personalCenter()

    Item {
        id: backButton
        objectName: "callFoodPickUpBack"
        // Anchored, so that a right-to-left layout puts the way back at the right.
        anchors.left: parent.left
        anchors.leftMargin: ScreenScale.w(8)
        height: parent.height
        width: ScreenScale.w(35)
        AppIcon {
            anchors.centerIn: parent
            name: "assets/images/return_icon.png"
            size: 18
            tint: Theme.white
        }
        TapHandler { onTapped: bar.back() }
    }

    Row {
        id: tabRow
        objectName: "callFoodPickUpTabs"
        anchors.left: backButton.right
        anchors.leftMargin: ScreenScale.w(8)
        anchors.bottom: parent.bottom
        height: ScreenScale.w(50)
        Repeater {
            model: ["call_food_pick_up_title", "call_food_pick_up_history_order_title"]
            delegate: Item {
                id: tab
                required property int index
                required property string modelData
                objectName: "callFoodPickUpTab_" + index
                readonly property bool chosen: bar.tabs ? bar.tabs.index === index : index === 0
                width: label.implicitWidth + ScreenScale.w(32)
                height: tabRow.height
                AppText {
                    id: label
                    anchors.centerIn: parent
                    text: qsTrId(tab.modelData)
                    size: AppText.Title
                    font.bold: true
                    color: tab.chosen ? Theme.white : Theme.accentLight
                }
                Rectangle {
                    visible: tab.chosen
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    width: label.implicitWidth
                    height: ScreenScale.w(3)
                    radius: height / 2
                    color: Theme.white
                }
                TapHandler {
                    onTapped: {
                        if (bar.tabs)
                            bar.tabs.animateTo(tab.index)
                        bar.tabTapped(tab.index)
                    }
                }
            }
        }
    }

    AppBarButton {
        id: personal
        objectName: "callFoodPickUpPersonalCenter"
        anchors.right: parent.right
        anchors.rightMargin: ScreenScale.w(16)
        anchors.verticalCenter: parent.verticalCenter
        iconAsset: "assets/images/img_avatar_new.png"
        label: qsTrId("personalCenter")
        imageUrl: bar.shopLogo
        onTapped: bar.personalCenter()
    }
}
