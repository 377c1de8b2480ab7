import QtQuick
import Cashier

// The order images fill the window; the order list lies over the right three eighths, on white at
// the content transparency once the cart has lines, transparent before.
Item {
    id: page
    objectName: "menuFullScreenWidget"
    required property SubScreenWidgetState state
    property real u: width / 1080

    SubBannerWidget {
        anchors.fill: parent
        state: page.state
        images: page.state.showOrderImage
        intervalCode: page.state.orderImageSwitchingTime
    }
    Rectangle {
        objectName: "menuFullScreenList"
        x: parent.width * 5 / 8
        width: parent.width - x
        height: parent.height
        color: page.state.hasGoods ? Qt.rgba(1, 1, 1, page.state.orderContentTransparency / 100) : "transparent"
        SubShopWidget { anchors.fill: parent; state: page.state; u: page.u }
    }
}
