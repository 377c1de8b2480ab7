import QtQuick
import Cashier.Takeaway

// The goods tab's go-bind view: `selectedPlatform` counts the tabs 0 Meituan, 1 Eleme, 2 JD.
TakeAwayGoBindView {
    objectName: "goBingTakeAwayWidget"
    onGoBind: binding.goBindGoods(selectedPlatform)
}
