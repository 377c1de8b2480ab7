import QtQuick
import Cashier.GoodsBrowser
import Cashier.Kit

// The goods page of one group: a grid of goods cards (text cards, or picture cards at four per row
// with pictures on), led by the add cell for temporary goods when the shop allows them.
Item {
    id: page
    objectName: "optionsDetailCoreSpuPage"
    property int index: 0
    property QtObject controller: null

    readonly property real u: ScreenScale.factor
    readonly property var cards: controller ? (controller.revision, controller.pageCards(index)) : []
    readonly property bool tempAllowed: controller ? (controller.revision, controller.tempAllowed()) : false
    readonly property int columns: controller ? Math.max(1, controller.cardLine) : 4
    readonly property bool pictureCards: controller !== null && controller.cardLine === 4 && controller.isShowImage
    readonly property real ratio: pictureCards ? 1.2 : 1.5818181818181818

    GridView {
        id: grid
        objectName: "goodsGrid"
        anchors.fill: parent
        anchors.margins: 6 * page.u
        visible: page.cards.length > 0 || page.tempAllowed
        clip: true
        boundsBehavior: Flickable.DragAndOvershootBounds
        cellWidth: width / page.columns
        cellHeight: cellWidth / page.ratio
        model: page.cards.length + (page.tempAllowed ? 1 : 0)

        delegate: Item {
            id: cell
            objectName: isAdd ? "addTempCell" : "goodsCell"
            width: grid.cellWidth
            height: grid.cellHeight
            readonly property bool isAdd: page.tempAllowed && index === 0
            readonly property int goodsIndex: page.tempAllowed ? index - 1 : index
            readonly property var card: isAdd ? null : page.cards[goodsIndex]

            MouseArea {
                objectName: "goodsCellArea"
                anchors.fill: parent
                onClicked: {
                    if (cell.isAdd)
                        page.controller.addTempCommodity(page.index)
                    else
                        page.controller.tapGoods(page.index, cell.goodsIndex)
                }
                onPressAndHold: if (!cell.isAdd) page.controller.longPressGoods(page.index, cell.goodsIndex)
            }

            Loader {
                anchors.fill: parent
                anchors.margins: 5 * page.u
                sourceComponent: cell.isAdd ? addCell : (page.pictureCards ? imageCard : textCard)
            }

            Component {
                id: textCard
                GoodsSpuItemWidget {
                    spu: cell.card || ({})
                    showBadge: true
                    cardLine: page.columns
                    onCampaignTapped: page.controller.showCampaigns(page.index, cell.goodsIndex)
                }
            }
            Component {
                id: imageCard
                GoodsSpuImageItemWidget {
                    spu: cell.card || ({})
                }
            }
            Component {
                id: addCell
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
