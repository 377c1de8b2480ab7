import QtQuick
import Cashier.CheckoutRows
import Cashier.SellingCore
import Cashier.Kit
import Cashier.PayFirst

// The scrolling list of the counter's cart: each line with its set-meal items, then the footer
// (packing fee, service fees, tax, order remark). After every change the selected line is scrolled
// into view over 200 ms when it is not wholly visible; a set meal is never scrolled to.
Flickable {
    id: list
    objectName: "advanceShoppingTrolleyGoodsList"

    property AdvanceCounterState counter: null
    property AdvanceShoppingTrolleyLogic cart: Controllers.find("AdvanceShoppingTrolleyLogic")

    clip: true
    contentWidth: width
    contentHeight: content.implicitHeight
    boundsBehavior: Flickable.StopAtBounds

    Column {
        id: content
        width: list.width

        Repeater {
            id: lines
            model: list.counter ? list.counter.rows : []
            Column {
                id: block
                required property var modelData
                objectName: "lineBlock" + modelData.index
                width: content.width
                ShoppingCartItem {
                    goodsName: block.modelData.goodsName
                    quantityText: block.modelData.quantityText
                    showPriceText: block.modelData.showPriceText
                    originalPriceText: block.modelData.originalPriceText
                    methodText: block.modelData.methodText
                    attachText: block.modelData.attachText
                    remark: block.modelData.remark
                    isPackage: block.modelData.isPackage
                    gift: block.modelData.gift
                    showPropertyTag: block.modelData.showPropertyTag
                    showMethodTag: block.modelData.showMethodTag
                    showAttachTag: block.modelData.showAttachTag
                    isSelected: block.modelData.isSelected
                    onTapped: list.counter.selectLine(block.modelData.index)
                }
                Repeater {
                    model: block.modelData.subs
                    ShoppingCartSubItem {
                        required property var modelData
                        goodsName: modelData.goodsName
                        quantityText: modelData.quantityText
                        methodText: modelData.methodText
                        attachText: modelData.attachText
                        remark: modelData.remark
                        gift: modelData.gift
                        showPropertyTag: modelData.showPropertyTag
                        showMethodTag: modelData.showMethodTag
                        showAttachTag: modelData.showAttachTag
                        isSelected: modelData.isSelected
                        onTapped: list.counter.selectItem(block.modelData.index, modelData.index)
                    }
                }
            }
        }

        Repeater {
            model: list.counter ? list.counter.footerFeeRows : []
            BillFeeDetailItem {
                required property var modelData
                objectName: "footerFeeRow"
                x: ScreenScale.w(17)
                width: content.width - 2 * ScreenScale.w(17)
                title: modelData.name
                amountText: modelData.amountText
            }
        }
        AdvanceShoppingTrolleyTax {
            counter: list.counter
        }
        AppText {
            objectName: "orderRemark"
            visible: text !== ""
            x: ScreenScale.w(17)
            width: list.width - 2 * ScreenScale.w(17)
            topPadding: ScreenScale.w(4)
            bottomPadding: ScreenScale.w(4)
            text: list.counter ? list.counter.remarkText : ""
            wrapMode: Text.Wrap
            size: 10
            color: Theme.textMedium
        }
    }

    NumberAnimation {
        id: reveal
        target: list
        property: "contentY"
        duration: 200
        easing.type: Easing.InOutQuad
    }

    function scrollToSelectedIfNeeded() {
        if (!list.visible || !cart || cart.goodsCount === 0)
            return
        const pos = cart.selectPos
        if (pos < 0 || pos >= cart.goodsCount || list.counter.isSetMeal(pos))
            return
        const block = lines.itemAt(pos)
        if (!block)
            return
        const top = block.y
        if (top >= contentY && top + block.height <= contentY + height)
            return
        reveal.stop()
        reveal.to = Math.min(top, Math.max(0, contentHeight - height))
        reveal.start()
    }
    Connections {
        target: list.counter
        function onChanged() { Qt.callLater(list.scrollToSelectedIfNeeded) }
    }
}
