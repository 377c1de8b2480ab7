import QtQuick
import Cashier

// The cart's lines, each followed by its set-meal items.
ListView {
    id: list
    objectName: "subShopGoodsListWidget"
    required property SubScreenWidgetState subState
    property real u: 1
    property var sizes: ({})
    property real pad: 0
    clip: true
    model: subState.goodsRows
    boundsBehavior: Flickable.StopAtBounds
    delegate: Column {
        required property var modelData
        required property int index
        width: list.width
        GoodInfoItem { width: parent.width; row: modelData; u: list.u; sizes: list.sizes; pad: list.pad }
        OrderSubListPageItem { width: parent.width; row: modelData; u: list.u; sizes: list.sizes; pad: list.pad }
    }
    // The selected line is kept in view.
    onCountChanged: positionViewAtIndex(Math.min(subState.selectedIndex, count - 1), ListView.Contain)
}
