import QtQuick
import Cashier.CheckoutRows
import Cashier.DineInCheckout
import Cashier.Kit

// The pay types of a split order: the split variant of the pay-type list.
Item {
    id: area
    objectName: "aaPayType"
    PayTypeScrollView {
        anchors.fill: parent
        anchors.topMargin: ScreenScale.w(8)
        checkout: Controllers.find("AfterAccountCashierLogic")
        split: true
    }
}
