import QtQuick
import Cashier.DineInCheckout
import Cashier.Kit
import Cashier.Member

// The left half of the checkout's main area: the header with the member's log-out link, the member
// card and the scrolling list of discount entries, activities and payment methods. Every part only
// reads the checkout and hands its taps to it.
Item {
    id: area
    objectName: "afterPayType"

    // The dine-in checkout, or any controller with its pay-type names (the pay-first counter's).
    property QtObject checkout: Controllers.find("AfterAccountCashierLogic")

    // The header and the member card, as the pay-first counter shows them.
    MemberPage {
        id: memberPart
        width: area.width
        checkout: area.checkout
    }

    PayTypeScrollView {
        objectName: "payTypeScrollView"
        checkout: area.checkout
        y: memberPart.height + ScreenScale.w(8)
        width: area.width
        height: area.height - y
    }
}
