import QtQuick
import Cashier.Kit

// One chosen gift coupon as a chip: the coupon picture, its name and the delete mark; every chip
// but the first has a divider on its left. A tap anywhere on the chip takes the coupon out.
Item {
    id: chip
    property string name: ""
    // True for every chip but the first.
    property bool divided: false
    signal deleteTapped()

    implicitWidth: parts.implicitWidth
    implicitHeight: ScreenScale.w(32)

    MouseArea { anchors.fill: parent; onClicked: chip.deleteTapped() }
    Row {
        id: parts
        height: parent.height
        spacing: ScreenScale.w(6)

        Rectangle {
            visible: chip.divided
            anchors.verticalCenter: parent.verticalCenter
            width: 1
            height: ScreenScale.w(16)
            color: Theme.borderLight
        }
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "assets/images/coupom_small_black_icon.png"
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: chip.name
            size: AppText.Body
            color: Theme.textPrimary
        }
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "assets/images/coupon_delete_icon.png"
        }
    }
}
