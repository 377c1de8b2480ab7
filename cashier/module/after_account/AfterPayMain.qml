import QtQuick
import Cashier.Kit
import Cashier.DineInCheckout

// The checkout's main area while the order is not split: a white area in two halves of equal
// width, the pay types and activities on the left and the bill detail on the right.
Rectangle {
    id: main
    objectName: "afterPayMain"
    color: Theme.white

    AfterPayType {
        objectName: "afterPayTypeHalf"
        width: (main.width - 1) / 2
        height: main.height
    }
    Rectangle {
        objectName: "afterPayMainDivider"
        x: (main.width - 1) / 2
        width: 1
        height: main.height
        color: Theme.divider
    }
    AfterBillDetail {
        objectName: "afterBillDetailHalf"
        x: (main.width - 1) / 2 + 1
        width: (main.width - 1) / 2
        height: main.height
    }
}
