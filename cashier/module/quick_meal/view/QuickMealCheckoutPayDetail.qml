import QtQuick
import Cashier.CheckoutRows
import Cashier.FastFood

// The right half of the fast-food checkout: the bill detail list, the invoice and receipt
// switches and the finish button (the checkouts' shared view), fed by the fast-food checkout state.
CheckoutBillDetail {
    property QuickMealCheckoutPayState payState: null
    bill: payState
}
