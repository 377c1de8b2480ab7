import QtQuick
import Cashier.Kit
import Cashier.DineInCheckout

// The main area of a split order: the split pay types and the bill detail, two equal halves.
Rectangle {
    id: main
    objectName: "aaPayMain"
    color: Theme.white

    AaPayType {
        width: (main.width - 1) / 2
        height: main.height
    }
    Rectangle {
        x: (main.width - 1) / 2
        width: 1
        height: main.height
        color: Theme.divider
    }
    AaBillDetail {
        x: (main.width - 1) / 2 + 1
        width: (main.width - 1) / 2
        height: main.height
    }
}
