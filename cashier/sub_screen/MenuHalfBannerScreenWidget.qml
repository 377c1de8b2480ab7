import QtQuick
import Cashier

// On white: the order images on the left five eighths, the order list on the right.
Rectangle {
    id: page
    objectName: "menuHalfBannerScreenWidget"
    required property SubScreenWidgetState state
    property real u: width / 1080
    color: "white"

    SubBannerWidget {
        width: parent.width * 5 / 8
        height: parent.height
        state: page.state
        images: page.state.showOrderImage
        intervalCode: page.state.orderImageSwitchingTime
    }
    Rectangle {
        x: parent.width * 5 / 8
        width: parent.width - x
        height: parent.height
        color: Qt.rgba(1, 1, 1, page.state.orderContentTransparency / 100)
        SubShopWidget { anchors.fill: parent; state: page.state; u: page.u }
    }
}
