import QtQuick
import Cashier.GoodsBrowser
import Cashier.Kit

// The picture card of a goods (four per row): the picture, the stock mark, the first campaign
// tag, the sold-out veil, then the name and the prices.
Rectangle {
    id: card
    objectName: "goodsSpuImageItemWidget"
    property var spu: ({})
    // The stock mark's card mode (SpuStockInfoWidget.cardMode).
    property int stockCardMode: -1

    readonly property real u: ScreenScale.factor
    readonly property bool soldOut: spu.soldOut === true
    readonly property var tags: spu.marketingTags || []

    radius: 6 * u
    color: soldOut ? Theme.surfaceGrey : Theme.white
    border.width: 1
    border.color: Theme.divider
    clip: true

    ImageClipper {
        id: picture
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: width * 9 / 16
        imageUrl: card.spu.thumbnail || ""
        placeholder: "assets/images/product_default_icon.png"
        fillMode: Image.PreserveAspectCrop

        GoodsCountBadge {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 4 * card.u
            count: card.spu.badgeNum || 0
            u: card.u
        }
    }

    SpuStockInfoWidget {
        anchors.left: parent.left
        anchors.top: parent.top
        spuId: card.spu.spuId || ""
        cardMode: card.stockCardMode
    }

    Rectangle {
        objectName: "campaignTag"
        visible: card.tags.length > 0
        anchors.right: parent.right
        anchors.top: parent.top
        width: Math.min(card.width * 0.6, tagText.implicitWidth + 8 * card.u)
        height: tagText.implicitHeight + 2 * card.u
        color: Theme.warningDeep
        Text {
            id: tagText
            anchors.centerIn: parent
            width: parent.width - 8 * card.u
            text: card.tags.length > 0 ? card.tags[0] : ""
            elide: Text.ElideRight
            maximumLineCount: 1
            color: Theme.white
            font.pixelSize: 10 * card.u
        }
    }

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 6 * card.u
        spacing: 2 * card.u
        Text {
            objectName: "goodsName"
            width: parent.width
            text: card.spu.name || ""
            elide: Text.ElideRight
            maximumLineCount: 1
            color: Theme.textTitle
            font.pixelSize: 17 * card.u
        }
        Item {
            width: parent.width
            height: priceText.implicitHeight
            Text {
                id: priceText
                objectName: "goodsPrice"
                anchors.left: parent.left
                text: qsTrId("price") + ":" + (card.spu.price || "") + "/" + (card.spu.unitName || "")
                color: Theme.textTitle
                font.pixelSize: 10 * card.u
            }
            Text {
                objectName: "goodsVipPrice"
                anchors.right: parent.right
                visible: card.spu.hasVipPrice === true
                text: visible ? qsTrId("memberPrice") + ":" + card.spu.vipPrice : ""
                color: Theme.warningDark
                font.pixelSize: 10 * card.u
            }
        }
    }

    Rectangle {
        objectName: "soldOutVeil"
        visible: card.soldOut
        anchors.fill: parent
        radius: card.radius
        color: Theme.black40
        AppIcon {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 6 * card.u
            name: qsTrId("imageUil") + "sold_out_label_icon.png"
        }
    }
}
