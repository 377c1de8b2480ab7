import QtQuick
import Cashier

// The layers of the customer screen: the banner at the bottom (always there), the order page while
// the page is 1 and the payment page for any other page but 0. Without a configuration only the
// default banner shows.
Item {
    id: body
    objectName: "subScreenWinWidget"
    required property SubScreenWidgetState subState
    // Layout units: the window's width over the design width.
    readonly property real u: width / 1080

    SubBannerWidget {
        objectName: "subUnOrderBanner"
        anchors.fill: parent
        subState: body.subState
        images: body.subState.hasConfig ? body.subState.showUnOrderImage : []
        intervalCode: body.subState.hasConfig ? body.subState.unOrderImageSwitchingTime : ""
    }
    Loader {
        objectName: "subOrderLayer"
        anchors.fill: parent
        active: body.subState.orderLayerVisible
        visible: active
        sourceComponent: MenuScreenWidget { subState: body.subState; u: body.u }
    }
    Loader {
        objectName: "subPayLayer"
        anchors.fill: parent
        active: body.subState.payLayerVisible
        visible: active
        sourceComponent: SubPayWidget { u: body.u }
    }
}
