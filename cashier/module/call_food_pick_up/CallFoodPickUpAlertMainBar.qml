import QtQuick
import Cashier.Kit
import Cashier.CallFoodPickUp

// The pop-up's light bar with rounded top corners: the two tab titles (the selected one blue with
// its indicator, the other dark grey) and the grey cross that closes the pop-up.
Rectangle {
    id: bar
    objectName: "callFoodPickUpAlertMainBar"
    color: Theme.white
    radius: ScreenScale.w(6)

    required property CallFoodPickUpTabController tabs
    signal tabTapped(int index)
    signal closeTapped()

    // Square lower corners under the rounded upper ones.
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: parent.radius
        color: parent.color
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Math.max(1, ScreenScale.w(1))
        color: Theme.borderCool
    }

    Flickable {
        id: tabsArea
        anchors.left: parent.left
        anchors.leftMargin: ScreenScale.w(8)
        anchors.right: closeMark.left
        anchors.rightMargin: ScreenScale.w(8)
        height: parent.height
        contentWidth: tabRow.width
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Row {
            id: tabRow
            height: tabsArea.height
            Repeater {
                model: ["call_food_pick_up_title", "call_food_pick_up_history_order_title"]
                delegate: Item {
                    id: tab
                    required property int index
                    required property string modelData
                    objectName: "callFoodPickUpAlertTab_" + index
                    readonly property bool chosen: bar.tabs ? bar.tabs.index === index : index === 0
                    width: label.implicitWidth + ScreenScale.w(28)
                    height: tabRow.height
                    AppText {
                        id: label
                        anchors.centerIn: parent
                        text: qsTrId(tab.modelData)
                        size: AppText.Emphasis
                        font.bold: true
                        color: tab.chosen ? Theme.accent : Theme.textPrimary
                    }
                    Rectangle {
                        visible: tab.chosen
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        width: label.implicitWidth
                        height: ScreenScale.w(3)
                        radius: height / 2
                        color: Theme.accent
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
    }

    DialogCloseMark {
        id: closeMark
        objectName: "callFoodPickUpAlertClose"
        anchors.right: parent.right
        anchors.rightMargin: ScreenScale.w(14)
        anchors.verticalCenter: parent.verticalCenter
        size: 20
        onTapped: bar.closeTapped()
    }
}
