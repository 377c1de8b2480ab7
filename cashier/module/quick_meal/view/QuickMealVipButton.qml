import QtQuick
import Cashier.FastFood
import Cashier.Kit

// The member button of the fast-food cart's top bar: "memberLogin" without a member, else the
// member's phone or card number. Without a checkout handed in (the order-mode top bar) it reads
// its own view of the same checkout.
Rectangle {
    id: button
    objectName: "quickMealVipButton"
    property QuickMealCheckoutPayState checkout: QuickMealCheckoutPayState {}
    // As wide as its text, up to a phone number's room in the longer languages.
    width: Math.min(Math.max(label.implicitWidth, ScreenScale.w(80)), ScreenScale.w(140))
    height: ScreenScale.w(30)
    radius: ScreenScale.w(4)
    color: Theme.transparent
    AppText {
        id: label
        objectName: "quickMealVipButtonText"
        anchors.fill: parent
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        text: button.checkout ? button.checkout.vipButtonText : ""
        maximumLineCount: 1
        elide: Text.ElideRight
        size: 13
        color: Theme.accent
    }
    MouseArea { anchors.fill: parent; onClicked: if (button.checkout) button.checkout.vipButtonTapped() }
}
