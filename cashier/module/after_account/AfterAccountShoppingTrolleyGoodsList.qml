import QtQuick
import Cashier.SellingCore
import Cashier.DineInCheckout
import Cashier.Kit

// The bill's goods lines of the checkout cart with their set-meal items and the order remark.
// Rows are made as they come into view. After each rebuild the selected line, when it is drawn
// but not wholly visible, is brought to the top of the list (200 ms, no margin); a set meal is
// never scrolled to.
ListView {
    id: list
    objectName: "afterAccountShoppingTrolleyGoodsList"

    property AfterAccountShoppingTrolleyLogic cart: null

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    // A count model: a reload with as many lines keeps the rows and the scroll position; each row
    // reads its line again on every redraw of the cart.
    model: cart ? cart.goodsCount : 0

    delegate: Column {
        id: block
        required property int index
        readonly property var modelData: list.cart ? (list.cart.revision, list.cart.rowAt(index)) : ({})
        objectName: "checkoutLine" + index
        width: list.width
        ShoppingCartItem {
            goodsName: block.modelData.goodsName
            quantityText: block.modelData.quantityText
            showPriceText: block.modelData.showPriceText
            originalPriceText: block.modelData.originalPriceText
            methodText: block.modelData.methodText
            attachText: block.modelData.attachText
            remark: block.modelData.remark
            isPackage: block.modelData.isPackage
            waitStatus: block.modelData.waitStatus
            gift: block.modelData.gift
            isSelected: block.modelData.isSelected
            inBatchOperation: list.cart.inBatchOperation
            onTapped: list.cart.setSelectPos(block.index)
        }
        Repeater {
            model: block.modelData.subs
            ShoppingCartSubItem {
                required property var modelData
                goodsName: modelData.goodsName
                quantityText: modelData.quantityText
                methodText: modelData.methodText
                attachText: modelData.attachText
                waitStatus: modelData.waitStatus
                gift: modelData.gift
                isSelected: modelData.isSelected
                inBatchOperation: list.cart.inBatchOperation
                onTapped: list.cart.setSubSelectPos(block.index, modelData.index)
            }
        }
    }

    // The text sits in a box whose height follows it, so the list's footer sizing never feeds back
    // into the wrapped text.
    footer: Item {
        width: list.width
        height: remarkText.visible ? remarkText.implicitHeight : 0
        AppText {
            id: remarkText
            objectName: "checkoutOrderRemark"
            visible: list.cart !== null && list.cart.orderRemark !== ""
            x: ScreenScale.w(8)
            width: list.width - 2 * ScreenScale.w(8)
            topPadding: ScreenScale.w(4)
            bottomPadding: ScreenScale.w(4)
            text: list.cart ? qsTrId("orderRemark") + ":" + list.cart.orderRemark : ""
            wrapMode: Text.Wrap
            size: 10
            color: Theme.textMedium
        }
    }

    NumberAnimation {
        id: reveal
        objectName: "checkoutCartReveal"
        target: list
        property: "contentY"
        duration: 200
        easing.type: Easing.InOutQuad
    }

    // Runs a turn after a redraw, when the page may already be leaving: the view's own functions
    // can no longer be called then, so the check is written out here.
    function scrollToSelectedIfNeeded() {
        if (!visible || !cart || cart.goodsCount === 0)
            return
        const pos = cart.selectPos
        if (pos < 0 || pos >= cart.goodsCount)
            return
        const line = cart.rowAt(pos)
        if (line.isSetMeal)
            return
        const row = itemAtIndex(pos)
        // A row with no size counts as visible.
        if (!row || row.height <= 0)
            return
        if (row.y >= contentY && row.y + row.height <= contentY + height)
            return
        reveal.stop()
        reveal.to = Math.min(row.y, Math.max(originY, originY + contentHeight - height))
        reveal.start()
    }
    Connections {
        target: list.cart
        function onUpdated() { Qt.callLater(list.scrollToSelectedIfNeeded) }
    }
}
