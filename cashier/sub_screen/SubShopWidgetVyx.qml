import QtQuick
import Cashier

// The order list in large type, for the layout in which it fills the window alone.
SubShopWidget {
    vyx: true
}
