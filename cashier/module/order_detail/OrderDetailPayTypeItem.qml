import QtQuick
import Cashier.Kit

// A payment row of the order detail: the payment method and the amount paid with it, never with
// a sign in front.
OrderDetailAmountItem {
    deduction: false
    Component.onCompleted: prefix = ""
}
