import QtQuick
import Cashier

// The left half of the counter's pay panel: the member page and the discount, activity and payment
// method list, the same views as the dine-in checkout's, fed by the counter. Shown anew, it loads
// the activities and adds the verified coupons' payment rows.
AfterPayType {
    id: payType
    objectName: "advancePayType"
    property AdvanceCounterState counter: null
    checkout: counter
    Component.onCompleted: if (counter) counter.payPanelShown()
}
