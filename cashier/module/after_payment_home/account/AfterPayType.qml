import QtQuick
import Cashier.CheckoutRows
import Cashier.Kit

// The dine-in checkout's pay types: the checkouts' pay types on the dine-in checkout.
CheckoutPayType {
    checkout: Controllers.find("AfterAccountCashierLogic")
}
