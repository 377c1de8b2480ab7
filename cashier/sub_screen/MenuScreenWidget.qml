import QtQuick
import Cashier

// The order page in the layout that the configuration chooses.
Item {
    id: menu
    objectName: "menuScreenWidget"
    required property SubScreenWidgetState state
    property real u: width / 1080

    Loader {
        anchors.fill: parent
        sourceComponent: menu.state.orderLayout === "vyx" ? vyx
                       : menu.state.orderLayout === "img" ? halfImg
                       : menu.state.orderLayout === "full" ? full : halfBanner
    }
    Component {
        id: vyx
        Rectangle {
            objectName: "subShopWidgetVyxPage"
            color: "white"
            SubShopWidgetVyx { anchors.fill: parent; state: menu.state; u: menu.u }
        }
    }
    Component { id: halfImg; MenuHalfImgWidget { state: menu.state; u: menu.u } }
    Component { id: full; MenuFullScreenWidget { state: menu.state; u: menu.u } }
    Component { id: halfBanner; MenuHalfBannerScreenWidget { state: menu.state; u: menu.u } }
}
