import QtQuick
import Cashier.Takeaway

// The settings tab's go-bind view: `selectedPlatform` counts 0 Meituan, 1 Eleme, 2 Douyin, 3 JD.
TakeAwayGoBindView {
    objectName: "bingTakeAwayWidget"
    onGoBind: binding.goBindSettings(selectedPlatform)
}
