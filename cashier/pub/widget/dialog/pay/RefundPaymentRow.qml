import QtQuick
import Cashier.Kit
import Cashier.SellingCore

// The payment being refunded: its name on the left, the amount on the right.
Rectangle {
    id: row
    property string paymentName: ""
    property string amountText: ""
    height: ScreenScale.w(44)
    radius: ScreenScale.w(4)
    color: Theme.surfaceLight

    Text {
        objectName: "refundPaymentName"
        anchors { left: parent.left; leftMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
        text: row.paymentName
        font.pixelSize: ScreenScale.w(14)
        color: Theme.textPrimary
    }
    Text {
        objectName: "refundAmount"
        anchors { right: parent.right; rightMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
        text: row.amountText
        font.pixelSize: ScreenScale.w(16)
        font.bold: true
        color: Theme.negativeSoft
    }
}
