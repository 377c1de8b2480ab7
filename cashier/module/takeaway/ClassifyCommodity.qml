import QtQuick
import Cashier.GoodsBrowser
import Cashier.Kit
import Cashier.Takeaway

// The goods of the group shown, three to a row, each cell 2.125 times as wide as high; a tap on a
// cell chooses or unchooses its goods.
GridView {
    id: grid
    objectName: "classifyCommodity"
    property TakeAwayProductManagerLogic logic: null
    readonly property real gap: ScreenScale.w(12)
    model: logic ? logic.shownGoods : []
    cellWidth: width / 3
    cellHeight: (cellWidth - gap) / 2.125 + gap
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    delegate: Item {
        id: cell
        required property int index
        required property var modelData
        width: grid.cellWidth
        height: grid.cellHeight

        AppIcon {
            id: card
            objectName: "classifyCommodityCell_" + cell.index
            readonly property bool chosen: cell.modelData.chosen
            x: grid.gap / 2
            y: grid.gap / 2
            width: cell.width - grid.gap
            height: cell.height - grid.gap
            name: chosen ? "assets/images/product_select_icon.png" : "assets/images/product_normal_icon.png"

            Item {
                id: picture
                anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: ScreenScale.w(10) }
                // A little narrower than high: the price line keeps room for its tag.
                width: height * 0.8
                clip: true
                ImageClipper {
                    anchors.fill: parent
                    imageUrl: cell.modelData.thumbnail
                    placeholder: "assets/images/food_default_hold.png"
                }
            }
            Item {
                anchors { left: picture.right; right: parent.right; top: parent.top; bottom: parent.bottom
                          leftMargin: ScreenScale.w(10); rightMargin: ScreenScale.w(8)
                          topMargin: ScreenScale.w(12); bottomMargin: ScreenScale.w(12) }
                AppText {
                    objectName: "classifyCommodityName"
                    width: parent.width
                    text: cell.modelData.name
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    size: AppText.Emphasis
                    font.bold: true
                    color: Theme.textPrimary
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    // A fixed text: every language shows it as it stands.
                    text: "dangkou"
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    size: 13
                    color: Theme.textSecondary
                }
                AppText {
                    objectName: "classifyCommodityPrice"
                    anchors { left: parent.left; right: tag.visible ? tag.left : parent.right; bottom: parent.bottom }
                    text: CurrencySymbol.run(CurrencySymbol.symbol + cell.modelData.price)
                    elide: Text.ElideRight
                    size: 15
                    font.bold: true
                    color: Theme.negative
                }
                Rectangle {
                    id: tag
                    objectName: "classifyCommodityKitchenTag"
                    visible: cell.modelData.bound
                    anchors { right: parent.right; bottom: parent.bottom }
                    width: tagText.implicitWidth + ScreenScale.w(6)
                    height: tagText.implicitHeight + ScreenScale.w(4)
                    radius: ScreenScale.w(2)
                    color: Theme.accentTint
                    border.width: 1
                    border.color: Theme.accent
                    AppText {
                        id: tagText
                        anchors.centerIn: parent
                        text: qsTrId("hc_back_chu_print")
                        size: 11
                        color: Theme.accent
                    }
                }
            }
            TapHandler { onTapped: grid.logic.tapGoods(cell.index) }
        }
    }
}
