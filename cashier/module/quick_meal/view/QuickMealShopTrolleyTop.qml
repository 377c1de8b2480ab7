import QtQuick
import Cashier.FastFood
import Cashier.Kit

// The top row of the fast-food cart, 56 design units high: at the left the chosen table, else the
// plate number, else the order-way hint (a tap opens the plate-or-table dialog); at the right the
// member login.
Item {
    id: top
    objectName: "quickMealShopTrolleyTop"

    required property QuickMealShopTrolleyState trolley
    // The checkout the member button reads; the order-mode bar leaves the button its own view.
    property alias checkout: vipButton.checkout
    readonly property real s: ScreenScale.w(1)

    height: 56 * s

    Item {
        objectName: "quickMealTopWay"
        anchors.left: parent.left
        anchors.leftMargin: 12 * top.s
        width: wayRow.implicitWidth
        height: parent.height
        Row {
            id: wayRow
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4 * top.s
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "assets/images/plate_number_edit_icon.png"
            }
            AppText {
                objectName: "quickMealTopText"
                anchors.verticalCenter: parent.verticalCenter
                width: top.width - vip.width - 60 * top.s
                height: top.height - 8 * top.s
                verticalAlignment: Text.AlignVCenter
                // A hint longer than the bar (in some languages) takes a second line of the bar
                // and shrinks (not below the smallest text size) before it is cut.
                wrapMode: Text.WordWrap
                fontSizeMode: Text.Fit
                minimumPixelSize: Math.max(Theme.smallestTextSize, 10 * top.s)
                text: top.trolley.topText
                font.pixelSize: 14 * top.s
                font.bold: true
                color: Theme.textStrong
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: top.trolley.topTapped()
        }
    }
    Row {
        id: vip
        anchors.right: parent.right
        anchors.rightMargin: 12 * top.s
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4 * top.s
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "assets/images/quick_member_login_icon.png"
            size: 18
        }
        QuickMealVipButton {
            id: vipButton
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
