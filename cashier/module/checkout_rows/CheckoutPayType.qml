import QtQuick
import Cashier.CheckoutRows
import Cashier.Kit
import Cashier.Member

// The left half of a checkout's main area: the header with the member's log-out link, the member
// card and the scrolling list of discount entries, activities and payment methods. Every part only
// reads the checkout (`checkout`: the dine-in checkout, or a controller with its pay-type names)
// and hands its taps to it.
Item {
    id: area
    objectName: "afterPayType"

    property QtObject checkout: null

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
