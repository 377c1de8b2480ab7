import QtQuick
import Cashier.Kit
import Cashier

// On white: the order images on the left five eighths, the order list on the right.
Rectangle {
    id: page
    objectName: "menuHalfBannerScreenWidget"
    required property SubScreenWidgetState subState
    property real u: width / 1080
    color: Theme.white

    SubBannerWidget {
        width: parent.width * 5 / 8
        height: parent.height
        subState: page.subState
        images: page.subState.showOrderImage
        intervalCode: page.subState.orderImageSwitchingTime
    }
    Rectangle {
        x: parent.width * 5 / 8
        width: parent.width - x
        height: parent.height
        color: Theme.withAlpha(Theme.white, page.subState.orderContentTransparency / 100)
        SubShopWidget { anchors.fill: parent; subState: page.subState; u: page.u }
    }
}
