import QtQuick
import Cashier

// The cart of a split order. Until the rest of it lands it shows the bill switcher, which
// chooses the bill that the pay page works on.
Item {
    objectName: "standInAaPayShoppingTrolley"
    BillSwitcher {
        x: ScreenScale.w(8)
        y: ScreenScale.w(8)
        width: parent.width - ScreenScale.w(16)
    }
}
