import QtQuick
import Cashier.Kit

// A set meal's stock body: it is sold out for the long term and released by hand.
Column {
    objectName: "packageSellClearView"
    spacing: ScreenScale.w(12)
    Item {
        width: ScreenScale.w(207)
        height: ScreenScale.w(52)
        AppIcon { anchors.fill: parent; name: "assets/images/sell_clear_package_button_bg.png" }
        AppText {
            anchors.centerIn: parent
            text: qsTrId("sellClear_long_termSellOut")
            size: AppText.Emphasis
            color: Theme.accent
        }
    }
    Row {
        spacing: ScreenScale.w(6)
        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "assets/images/tishi_icon.png"; size: 14 }
        AppText {
            objectName: "packageSellClearDesc"
            text: qsTrId("sellClear_long_termSellOutDesc")
            size: 13
            color: Theme.textSecondary
        }
    }
}
