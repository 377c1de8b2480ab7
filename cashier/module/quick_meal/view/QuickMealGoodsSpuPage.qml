import QtQuick
import Cashier.FastFood
import Cashier.Kit

// The goods page of one group: text cards (4, 5 or 6 per line) or picture cards (4 per line with
// pictures on), led by the add tile for temporary goods when the shop allows them. A tap adds the
// goods to the cart unless it is sold out; a long press opens its stock settings.
Item {
    id: page
    objectName: "quickMealGoodsSpuPage"
    property QtObject browser: null
    property int page: 0

    readonly property real u: ScreenScale.factor
    readonly property var cards: browser ? (browser.revision, browser.pageCards(page)) : []
    readonly property bool temporary: browser ? browser.tempAllowed : false
    readonly property int columns: browser ? Math.max(1, browser.cardLine) : 4
    readonly property bool pictureCards: browser ? browser.pictureCards : false
    readonly property real ratio: pictureCards ? 1.2 : 1.5818181818181818

    GridView {
        id: grid
        objectName: "quickMealGoodsGrid"
        anchors.fill: parent
        anchors.margins: 6 * page.u
        visible: page.cards.length > 0 || page.temporary
        clip: true
        cellWidth: width / page.columns
        cellHeight: cellWidth / page.ratio
        model: page.cards.length + (page.temporary ? 1 : 0)

        delegate: Item {
            id: cell
            objectName: isAdd ? "quickMealAddTemp" : "quickMealGoodsCell"
            width: grid.cellWidth
            height: grid.cellHeight
            readonly property bool isAdd: page.temporary && index === 0
            readonly property int goodsIndex: page.temporary ? index - 1 : index
            readonly property var card: isAdd ? null : page.cards[goodsIndex]

            MouseArea {
                objectName: "quickMealGoodsCellArea"
                anchors.fill: parent
                onClicked: {
                    if (cell.isAdd)
                        page.browser.addTemp(page.page)
                    else
                        page.browser.tapGoods(page.page, cell.goodsIndex)
                }
                onPressAndHold: if (!cell.isAdd) page.browser.longPressGoods(page.page, cell.goodsIndex)
            }

            Loader {
                anchors.fill: parent
                anchors.margins: 3 * page.u
                sourceComponent: cell.isAdd ? addTile : (page.pictureCards ? imageCard : textCard)
            }
            Component {
                id: textCard
                QuickMealGoodsSpuItemWidget {
                    spu: cell.card || ({})
                    showBadge: true
                    cardLine: page.columns
                    onCampaignTapped: page.browser.showCampaigns(page.page, cell.goodsIndex)
                }
            }
            Component {
                id: imageCard
                QuickMealGoodsSpuImageItemWidget { spu: cell.card || ({}) }
            }
            Component {
                id: addTile
                Rectangle {
                    radius: 6 * page.u
                    color: Theme.white
                    border.width: 1
                    border.color: Theme.divider
                    Column {
                        anchors.centerIn: parent
                        spacing: 6 * page.u
                        AppIcon {
                            anchors.horizontalCenter: parent.horizontalCenter
                            name: "assets/images/blue_add_icon.png"
                        }
                        Text {
                            objectName: "quickMealAddTempText"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: qsTrId("add_temp_product")
                            color: Theme.accent
                            font.pixelSize: 13 * page.u
                        }
                    }
                }
            }
        }
    }
}
