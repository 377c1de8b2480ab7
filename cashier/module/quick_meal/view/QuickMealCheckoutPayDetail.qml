import QtQuick
import Cashier.DineInCheckout
import Cashier.FastFood

// The right half of the fast-food checkout: the bill detail list, the invoice and receipt
// switches and the finish button (the checkouts' shared view), fed by the fast-food checkout state.
AfterBillDetail {
    property QuickMealCheckoutPayState payState: null
    checkout: null
    bill: payState
}
