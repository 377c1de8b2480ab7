import QtQuick
import Cashier.DineIn
import Cashier.SellingCore
import Cashier.Kit

// The scrolling list of the ordering cart: the new lines with their set-meal items, the
// whole-order remark, the lines sent earlier and the service fees. After every change the
// selected line is scrolled into view when it is not wholly visible.
Flickable {
    id: list
    objectName: "afterShoppingTrolleyGoodsList"

    property AfterShoppingTrolleyLogic cart: null

    clip: true
    contentWidth: width
    contentHeight: content.implicitHeight
    boundsBehavior: Flickable.StopAtBounds

    readonly property real _side: ScreenScale.w(8)
    readonly property real _unit: (width - 2 * _side) / 282

    Column {
        id: content
        width: list.width

        Repeater {
            id: lines
            model: list.cart ? list.cart.rows : []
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
                    waitStatus: block.modelData.waitStatus
                    gift: block.modelData.gift
                    showPropertyTag: block.modelData.showPropertyTag
                    showMethodTag: block.modelData.showMethodTag
                    showAttachTag: block.modelData.showAttachTag
                    isSelected: block.modelData.isSelected
                    inBatchOperation: list.cart.inBatchOperation
                    onTapped: {
                        if (!list.cart.hasGoodsInfo)
                            list.cart.setSelectPos(block.modelData.index)
                    }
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
                        waitStatus: modelData.waitStatus
                        gift: modelData.gift
                        showPropertyTag: modelData.showPropertyTag
                        showMethodTag: modelData.showMethodTag
                        showAttachTag: modelData.showAttachTag
                        isSelected: modelData.isSelected
                        inBatchOperation: list.cart.inBatchOperation
                        onTapped: list.cart.setSubSelectPos(block.modelData.index, modelData.index)
                    }
                }
            }
        }

        AppText {
            objectName: "wholeRemark"
            visible: list.cart !== null && list.cart.remark !== ""
            x: list._side
            width: list.width - 2 * list._side
            topPadding: ScreenScale.w(4)
            bottomPadding: ScreenScale.w(4)
            text: list.cart ? qsTrId("orderRemark") + ":" + list.cart.remark : ""
            wrapMode: Text.Wrap
            size: 10
            color: Theme.textMedium
        }

        // The lines of this order sent earlier, muted.
        OldGoodsList {
            width: content.width
            cart: list.cart
        }

        // The service fees; an amount of 0 has no row.
        Repeater {
            model: list.cart ? list.cart.feeRows : []
            Item {
                id: feeRow
                required property var modelData
                objectName: "feeRow"
                readonly property bool muted: list.cart.showOldGoods
                readonly property real side: muted ? ScreenScale.w(8) : ScreenScale.w(16)
                readonly property real unit: (list.width - 2 * side) / 282
                width: content.width
                height: ScreenScale.w(16) + ScreenScale.w(16)
                AppText {
                    objectName: "feeName"
                    x: feeRow.side
                    width: feeRow.unit * 150
                    anchors.verticalCenter: parent.verticalCenter
                    text: feeRow.modelData.name
                    elide: Text.ElideRight
                    size: 10
                    font.bold: !feeRow.muted
                    color: feeRow.muted ? Theme.textHint : Theme.textStrong
                }
                AppText {
                    objectName: "feeCount"
                    x: feeRow.side + feeRow.unit * 150
                    width: feeRow.unit * 59
                    horizontalAlignment: Text.AlignRight
                    anchors.verticalCenter: parent.verticalCenter
                    text: feeRow.modelData.countText
                    size: 10
                    font.bold: !feeRow.muted
                    color: feeRow.muted ? Theme.textHint : Theme.textStrong
                }
                AppText {
                    objectName: "feeAmount"
                    x: feeRow.side + feeRow.unit * 209
                    width: feeRow.unit * 73
                    horizontalAlignment: Text.AlignRight
                    anchors.verticalCenter: parent.verticalCenter
                    text: feeRow.modelData.amountText
                    size: 10
                    font.bold: !feeRow.muted
                    color: feeRow.muted ? Theme.textHint : Theme.textStrong
                }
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

    // Brings the selected line's block wholly into view (its top to the top), after the frame.
    function scrollToSelectedIfNeeded() {
        if (!cart || cart.goodsCount === 0)
            return
        const pos = cart.selectPos
        if (pos < 0 || pos >= cart.goodsCount)
            return
        const block = lines.itemAt(pos)
        if (!block)
            return
        const top = block.y
        const visible = top >= contentY && top + block.height <= contentY + height
        if (visible)
            return
        const limit = Math.max(0, contentHeight - height)
        reveal.stop()
        reveal.to = Math.min(top, limit)
        reveal.start()
    }
    Connections {
        target: list.cart
        function onUpdated() { Qt.callLater(list.scrollToSelectedIfNeeded) }
    }
}
