import QtQuick
import Cashier.CheckoutRows
import Cashier.FastFood

// The left half of the fast-food checkout: the member card above the discount entries, the
// activities and the pay methods (the checkouts' shared views), fed by the fast-food checkout
// state set as `checkout`. After its first frame it reloads the shop's activities.
CheckoutPayType {
    id: payType
    checkout: null
    Component.onCompleted: Qt.callLater(function() { if (payType.checkout) payType.checkout.payPanelShown() })
}
