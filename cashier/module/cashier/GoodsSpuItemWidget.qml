import QtQuick
import Cashier.GoodsBrowser
import Cashier.Kit

// The text card of a goods: name, campaign tag, member price and price per unit, the stock mark
// in the bottom-right corner and, with showBadge, the red count of it in the cart, which slides in
// when the count changes.
Rectangle {
    id: card
    objectName: "goodsSpuItemWidget"
    // What the goods browser hands a card (ListGoodsSpuController.pageCards).
    property var spu: ({})
    // The stock mark's card mode (SpuStockInfoWidget.cardMode).
    property int stockCardMode: -1
    property bool showBadge: true
    property int cardLine: 4
    signal campaignTapped()

    readonly property real u: ScreenScale.factor
    readonly property bool soldOut: spu.soldOut === true
    readonly property var tags: spu.marketingTags || []
    readonly property real nameSize: cardLine === 5 ? 13 : cardLine === 6 ? 11 : 17
    readonly property real tagSize: cardLine === 5 ? 8 : cardLine === 6 ? 7 : 10
    readonly property real priceSize: cardLine === 5 ? 9 : cardLine === 6 ? 8 : 11

    radius: 6 * u
    color: soldOut ? Theme.borderLight : Theme.white
    border.width: 1
    border.color: Theme.divider

    Column {
        anchors.fill: parent
        anchors.margins: 8 * card.u
        spacing: 3 * card.u

        Text {
            objectName: "goodsName"
            width: parent.width
            text: card.spu.name || ""
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: Theme.textTitle
            font.pixelSize: card.nameSize * card.u
        }

        Rectangle {
            objectName: "campaignTag"
            visible: card.tags.length > 0
            width: tagText.implicitWidth + 8 * card.u
            height: tagText.implicitHeight + 2 * card.u
            radius: 2 * card.u
            color: Theme.warningTintStrong
            border.width: 1
            border.color: Theme.warningDeep
            Text {
                id: tagText
                objectName: "campaignTagText"
                anchors.centerIn: parent
                text: card.tags.length === 1 ? card.tags[0]
                    : card.tags.length > 1 ? card.tags.length + qsTrId("geYouHui") : ""
                color: Theme.warningDeep
                font.pixelSize: card.tagSize * card.u
            }
            MouseArea {
                objectName: "campaignTagArea"
                anchors.fill: parent
                enabled: card.tags.length > 1
                onClicked: card.campaignTapped()
            }
        }
    }

    Column {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 8 * card.u
        spacing: 2 * card.u
        Text {
            objectName: "goodsVipPrice"
            visible: card.spu.hasVipPrice === true
            text: visible ? qsTrId("memberPrice") + ":" + card.spu.vipPrice : ""
            color: Theme.warningDark
            font.pixelSize: card.priceSize * card.u
        }
        Text {
            objectName: "goodsPrice"
            text: qsTrId("price") + ":" + (card.spu.price || "") + "/" + (card.spu.unitName || "")
            color: Theme.textTitle
            font.pixelSize: card.priceSize * card.u
        }
    }

    SpuStockInfoWidget {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 5 * card.u
        spuId: card.spu.spuId || ""
        cardMode: card.stockCardMode
    }

    // Over the card's corner by no more than the grids leave around a card (3 units on the fast
    // food page), so that the first row's and the last column's badges are drawn whole.
    GoodsCountBadge {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: -3 * card.u
        count: card.showBadge ? (card.spu.badgeNum || 0) : 0
        slideIn: true
        u: card.u
    }
}
