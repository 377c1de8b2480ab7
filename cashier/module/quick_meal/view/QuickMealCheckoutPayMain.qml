import QtQuick
import Cashier.Kit
import Cashier.FastFood

// The fast-food checkout page: the pay types on the left, the bill detail on the right, two equal
// halves split by a one-unit divider. Both read the same checkout state.
Rectangle {
    id: main
    objectName: "quickMealCheckoutPayMain"
    property QuickMealCheckoutPayState checkout: QuickMealCheckoutPayState {}
    color: Theme.white

    QuickMealCheckoutPayType {
        objectName: "quickMealCheckoutPayType"
        width: (main.width - 1) / 2
        height: main.height
        checkout: main.checkout
    }
    Rectangle {
        x: (main.width - 1) / 2
        width: 1
        height: main.height
        color: Theme.divider
    }
    QuickMealCheckoutPayDetail {
        objectName: "quickMealCheckoutPayDetail"
        x: (main.width - 1) / 2 + 1
        width: (main.width - 1) / 2
        height: main.height
        payState: main.checkout
    }
}
