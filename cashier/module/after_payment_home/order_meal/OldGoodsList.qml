import QtQuick
import Cashier.DineIn
import Cashier.Kit

// The goods already ordered on the table, in grey below the new lines: name, "*" quantity and
// price in the widths 150 : 59 : 73, in the type of the cart rows so that the columns line up.
Column {
    id: old
    objectName: "oldGoodsList"
    property AfterShoppingTrolleyLogic cart: null
    readonly property real _unit: width / 282
    visible: cart ? cart.showOldGoods : false

    Item {
        width: old.width
        height: ScreenScale.w(34)
        AppText {
            objectName: "oldGoodsHeading"
            x: ScreenScale.w(8)
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("theFollowingAreTheProductsThatHaveBeenOrdered")
            size: AppText.Caption
            color: Theme.textHint
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.dividerFaint }
    }
    Repeater {
        model: old.cart ? old.cart.oldRows : []
        delegate: Item {
            required property var modelData
            objectName: "oldGoodsRow" + modelData.index
            width: old.width
            height: ScreenScale.w(30)
            Row {
                x: ScreenScale.w(8)
                width: parent.width - 2 * ScreenScale.w(8)
                anchors.verticalCenter: parent.verticalCenter
                AppText {
                    width: parent.width * 150 / 282
                    text: modelData.goodsName
                    elide: Text.ElideRight
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.max(Theme.smallestTextSize, ScreenScale.w(9))
                    size: 11
                    color: Theme.textHint
                }
                AppText {
                    width: parent.width * 59 / 282
                    horizontalAlignment: Text.AlignRight
                    text: modelData.quantityText
                    size: 11
                    color: Theme.textHint
                }
                AppText {
                    width: parent.width * 73 / 282
                    horizontalAlignment: Text.AlignRight
                    text: modelData.showPriceText
                    size: 11
                    color: Theme.textHint
                }
            }
        }
    }
}
