import QtQuick
import Cashier.CheckoutRows
import Cashier.DineInCheckout
import Cashier.Kit

// The dine-in checkout's bill detail: the checkouts' bill detail on the dine-in checkout's rules.
CheckoutBillDetail {
    id: detail

    property AfterAccountCashierLogic checkout: Controllers.find("AfterAccountCashierLogic")

    AfterBillDetailState {
        id: dineInBill
        checkout: detail.checkout
    }
    bill: dineInBill
}
