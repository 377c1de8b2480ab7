import QtQuick
import Cashier.Kit
import Cashier.CheckoutRows
import Cashier.PayFirst

// The right panel of the counter's paying view: the pay types on the left, the bill detail on the
// right, separated by a one-pixel divider.
Rectangle {
    id: main
    objectName: "advancePayMain"
    property AdvanceCounterState counter: null
    color: Theme.white

    AdvancePayType {
        objectName: "advancePayTypeHalf"
        width: (main.width - 1) / 2
        height: main.height
        counter: main.counter
    }
    Rectangle {
        x: (main.width - 1) / 2
        width: 1
        height: main.height
        color: Theme.divider
    }
    CheckoutBillDetail {
        objectName: "advanceBillDetail"
        x: (main.width - 1) / 2 + 1
        width: (main.width - 1) / 2
        height: main.height
        bill: main.counter
    }
}
