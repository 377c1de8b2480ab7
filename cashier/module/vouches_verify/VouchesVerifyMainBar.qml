import QtQuick
import Cashier.Kit
import Cashier.AppBar

// The title band of the voucher verification page, 56 design units high: the back arrow, the two
// tabs ("vouchers_verify", "vouchers_verify_detail", bold 16, 50 high, the chosen one underlined
// and brighter) and the personal-centre button with the shop's logo.
Rectangle {
    id: bar
    objectName: "vouchesVerifyMainBar"
    color: Theme.accentDeep

    property int currentIndex: 0
    property string shopLogo: ""
    signal back()
    signal tabTapped(int index)
    signal personalCenter()

    Item {
        id: backButton
        objectName: "vouchesVerifyBack"
        // Anchored, so that a right-to-left layout puts the way back at the right.
        anchors.left: parent.left
        height: parent.height
        width: ScreenScale.w(56)
        AppIcon {
            anchors.centerIn: parent
            name: "assets/images/return_icon.png"
            tint: Theme.white
        }
        MouseArea { anchors.fill: parent; onClicked: bar.back() }
    }

    Flickable {
        id: tabs
        anchors.left: backButton.right
        anchors.right: personal.left
        anchors.rightMargin: ScreenScale.w(16)
        anchors.bottom: parent.bottom
        height: ScreenScale.w(50)
        contentWidth: tabRow.width
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Row {
            id: tabRow
            height: tabs.height
            Repeater {
                model: ["vouchers_verify", "vouchers_verify_detail"]
                delegate: Item {
                    id: tab
                    required property int index
                    required property string modelData
                    objectName: "vouchesVerifyTab_" + index
                    readonly property bool chosen: bar.currentIndex === index
                    width: label.implicitWidth + ScreenScale.w(32)
                    height: tabRow.height
                    AppText {
                        id: label
                        anchors.centerIn: parent
                        text: qsTrId(tab.modelData)
                        size: AppText.Emphasis
                        font.bold: true
                        color: tab.chosen ? Theme.white : Theme.white70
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
                    MouseArea { anchors.fill: parent; onClicked: bar.tabTapped(tab.index) }
                }
            }
        }
    }

    AppBarButton {
        id: personal
        objectName: "vouchesVerifyPersonalCenter"
        anchors.right: parent.right
        anchors.rightMargin: ScreenScale.w(16)
        anchors.verticalCenter: parent.verticalCenter
        iconAsset: "assets/images/img_avatar_new.png"
        label: qsTrId("personalCenter")
        imageUrl: bar.shopLogo
        onTapped: bar.personalCenter()
    }
}
