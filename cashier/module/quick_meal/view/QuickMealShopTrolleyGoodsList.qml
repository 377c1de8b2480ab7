import QtQuick
import Cashier.CheckoutRows
import Cashier.SellingCore
import Cashier.FastFood
import Cashier.Kit

// The lines of the fast-food cart, each with its set-meal items, then the footer (packing fee,
// service fees, tax, order remark). The rows are rebuilt on every change of the cart while the
// scroll position stays. After every change the selected line is scrolled to the top of the view
// over 200 ms when it is not wholly visible; a set meal is never scrolled to.
Flickable {
    id: list
    objectName: "quickMealShopTrolleyGoodsList"

    required property QuickMealShopTrolleyState trolley

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    contentWidth: width
    contentHeight: content.implicitHeight

    Column {
        id: content
        width: list.width
        Repeater {
            id: lineRepeater
            model: list.trolley.rows
            delegate: Column {
                id: block
                required property var modelData
                required property int index
                objectName: "quickMealLine" + index
                width: list.width
                ShoppingCartItem {
                    objectName: "quickMealLineRow"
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
                    onTapped: list.trolley.selectLine(block.index)
                }
                Repeater {
                    model: block.modelData.subs
                    ShoppingCartSubItem {
                        required property var modelData
                        objectName: "quickMealItem" + block.index + "_" + modelData.index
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
                        onTapped: list.trolley.selectItem(block.index, modelData.index)
                    }
                }
            }

        }
        Column {
            objectName: "quickMealFooter"
            width: list.width
            Repeater {
                model: list.trolley.footerFeeRows
                BillFeeDetailItem {
                    required property var modelData
                    objectName: "quickMealFeeRow"
                    x: ScreenScale.w(17)
                    width: list.width - 2 * ScreenScale.w(17)
                    title: modelData.name
                    amountText: modelData.amountText
                }
            }
            BillFeeDetailItem {
                objectName: "quickMealTaxRow"
                visible: list.trolley.taxText !== ""
                height: visible ? implicitHeight : 0
                x: ScreenScale.w(17)
                width: list.width - 2 * ScreenScale.w(17)
                title: qsTrId("tax")
                amountText: list.trolley.taxText
            }
            AppText {
                objectName: "quickMealOrderRemark"
                visible: text !== ""
                x: ScreenScale.w(17)
                width: list.width - 2 * ScreenScale.w(17)
                topPadding: ScreenScale.w(4)
                bottomPadding: ScreenScale.w(4)
                text: list.trolley.remarkText
                wrapMode: Text.Wrap
                size: 10
                color: Theme.textMedium
            }
        }

    }

    NumberAnimation {
        id: reveal
        target: list
        property: "contentY"
        duration: 200
        easing.type: Easing.InOutQuad
    }

    // True when the entry is gone or lies wholly inside the visible part of the list.
    function isItemFullyVisible(entry) {
        if (!entry)
            return true
        const top = entry.y
        return top >= list.contentY && top + entry.height <= list.contentY + list.height
    }
    function scrollToSelectedIfNeeded() {
        const pos = list.trolley.selectIndex
        if (!list.visible || list.trolley.lineCount === 0 || pos < 0 || pos >= list.trolley.lineCount
                || list.trolley.isSetMeal(pos))
            return
        // The rows were just rebuilt: place them before measuring.
        content.forceLayout()
        const entry = lineRepeater.itemAt(pos)
        if (!entry || list.isItemFullyVisible(entry))
            return
        reveal.stop()
        reveal.to = Math.max(0, Math.min(entry.y, list.contentHeight - list.height))
        reveal.start()
    }
    // Once the rows are rebuilt, after the change; a timer of the list's own, so that a change
    // as the page goes (the cart emptied on leaving) calls nothing on a list that is gone.
    Timer {
        id: scrollLater
        interval: 0
        onTriggered: list.scrollToSelectedIfNeeded()
    }
    Connections {
        target: list.trolley
        function onChanged() { scrollLater.restart() }
    }
}
