import QtQuick
import Cashier.Kit
import Cashier

// The order list: the member bar, the goods lines (scrolling), the whole-order remark and the
// price summary. `vyx` gives the large type of the layout in which the list fills the window.
Item {
    id: shop
    objectName: vyx ? "subShopWidgetVyx" : "subShopWidget"
    required property SubScreenWidgetState subState
    property real u: width / 1080
    property bool vyx: false
    // The type sizes (design units) of the standard and the large list.
    readonly property var sizes: vyx
        ? { "name": 47, "amount": 56, "small": 47, "badge": 44, "badgeBox": 46, "itemName": 56, "itemSmall": 47, "member": 64, "summary": 56 }
        : { "name": 15, "amount": 15, "small": 12, "badge": 10, "badgeBox": 15, "itemName": 14, "itemSmall": 12, "member": 24, "summary": 21 }
    readonly property real pad: (vyx ? 24 : 12) * u

    Column {
        id: top
        width: parent.width
        ShopVipInfoWidget { width: parent.width; subState: shop.subState; u: shop.u; textSize: shop.sizes.member }
    }
    SubShopGoodsListWidget {
        anchors.top: top.bottom
        anchors.bottom: bottom.top
        width: parent.width
        subState: shop.subState
        u: shop.u
        sizes: shop.sizes
        pad: shop.pad
    }
    Column {
        id: bottom
        anchors.bottom: parent.bottom
        width: parent.width
        Text {
            objectName: "subShopRemark"
            visible: shop.subState.remark !== ""
            width: parent.width - 2 * shop.pad
            x: shop.pad
            topPadding: 6 * shop.u
            bottomPadding: 6 * shop.u
            text: qsTrId("orderRemark") + ":" + shop.subState.remark
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            color: Theme.textPrimary
            font.pixelSize: shop.sizes.small * shop.u
        }
        SubShopBottomPriceInfoWidget { width: parent.width; subState: shop.subState; u: shop.u; textSize: shop.sizes.summary; pad: shop.pad }
    }
}
