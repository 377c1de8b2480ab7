import QtQuick
import Cashier.Kit
import Cashier

// The order images fill the window; the order list lies over the right three eighths, on white at
// the content transparency once the cart has lines, transparent before.
Item {
    id: page
    objectName: "menuFullScreenWidget"
    required property SubScreenWidgetState subState
    property real u: width / 1080

    SubBannerWidget {
        anchors.fill: parent
        subState: page.subState
        images: page.subState.showOrderImage
        intervalCode: page.subState.orderImageSwitchingTime
    }
    Rectangle {
        objectName: "menuFullScreenList"
        x: parent.width * 5 / 8
        width: parent.width - x
        height: parent.height
        color: page.subState.hasGoods ? Theme.withAlpha(Theme.white, page.subState.orderContentTransparency / 100) : Theme.transparent
        SubShopWidget { anchors.fill: parent; subState: page.subState; u: page.u }
    }
}
