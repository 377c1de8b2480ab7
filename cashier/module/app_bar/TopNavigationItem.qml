import QtQuick
import Cashier.AppBar
import Cashier.Kit

// The takeaway login page's top bar: back arrow and "aggregatedTakeout" at the left (back closes
// the route), the personal-centre button with the shop's logo at the right (opens the end drawer).
Rectangle {
    id: bar
    objectName: "topNavigationItem"
    property TopNavigationItemLogic logic: TopNavigationItemLogic {}
    implicitHeight: ScreenScale.w(64)
    color: Theme.white

    Row {
        objectName: "topNavigationBack"
        anchors { left: parent.left; leftMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
        spacing: ScreenScale.w(8)
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "assets/images/return_icon.png"
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("aggregatedTakeout")
            font.pixelSize: ScreenScale.w(18)
            font.bold: true
            color: Theme.textPrimary
        }
        TapHandler { onTapped: bar.logic.back() }
    }
    AppBarButton {
        objectName: "topNavigationPersonalCenter"
        anchors { right: parent.right; rightMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
        iconAsset: "assets/images/img_avatar_new.png"
        label: qsTrId("personalCenter")
        labelColor: Theme.textPrimary
        imageUrl: bar.logic.shopLogo
        onTapped: bar.logic.openEndDrawer()
    }
}
