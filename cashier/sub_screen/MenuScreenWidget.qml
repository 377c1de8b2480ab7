import QtQuick
import Cashier.Kit
import Cashier

// The order page in the layout that the configuration chooses.
Item {
    id: menu
    objectName: "menuScreenWidget"
    required property SubScreenWidgetState subState
    property real u: width / 1080

    Loader {
        anchors.fill: parent
        sourceComponent: menu.subState.orderLayout === "vyx" ? vyx
                       : menu.subState.orderLayout === "img" ? halfImg
                       : menu.subState.orderLayout === "full" ? full : halfBanner
    }
    Component {
        id: vyx
        Rectangle {
            objectName: "subShopWidgetVyxPage"
            color: Theme.white
            // The large type is measured on the shorter side: the whole list has to fit the
            // window's height.
            SubShopWidgetVyx { anchors.fill: parent; subState: menu.subState; u: Math.min(menu.width, menu.height) / 1080 }
        }
    }
    Component { id: halfImg; MenuHalfImgWidget { subState: menu.subState; u: menu.u } }
    Component { id: full; MenuFullScreenWidget { subState: menu.subState; u: menu.u } }
    Component { id: halfBanner; MenuHalfBannerScreenWidget { subState: menu.subState; u: menu.u } }
}
