import QtQuick
import Cashier.CheckoutRows
import Cashier.Kit
import Cashier.Member
import Cashier.PayFirst

// The left half of the counter's pay panel: the member page on top and the discount, activity and
// payment method list below it. Shown anew, it loads the activities and adds the verified coupons'
// payment rows.
Item {
    id: payType
    objectName: "advancePayType"
    property AdvanceCounterState counter: null
    Component.onCompleted: if (counter) counter.payPanelShown()

    MemberPage {
        id: memberPage
        width: payType.width
        checkout: payType.counter
    }
    PayTypeScrollView {
        objectName: "payTypeScrollView"
        checkout: payType.counter
        y: memberPage.height + ScreenScale.w(8)
        width: payType.width
        height: payType.height - y
    }
}
