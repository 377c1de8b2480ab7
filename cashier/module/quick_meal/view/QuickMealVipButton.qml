import QtQuick
import Cashier

// The member button of the fast-food cart's top bar: "memberLogin" without a member, else the
// member's phone or card number.
Rectangle {
    id: button
    objectName: "quickMealVipButton"
    property QuickMealCheckoutPayState checkout: null
    width: ScreenScale.w(80)
    height: ScreenScale.w(30)
    radius: ScreenScale.w(4)
    color: "transparent"
    Text {
        objectName: "quickMealVipButtonText"
        anchors.fill: parent
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        text: button.checkout ? button.checkout.vipButtonText : ""
        maximumLineCount: 1
        elide: Text.ElideRight
        font.family: "Noto Sans CJK SC"
        font.pixelSize: ScreenScale.w(13)
        color: "#1678F2"
    }
    MouseArea { anchors.fill: parent; onClicked: if (button.checkout) button.checkout.vipButtonTapped() }
}
