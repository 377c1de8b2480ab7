import QtQuick
import Cashier.SellingCore
import Cashier.DineInCheckout

// The held lines of the dinner-ready alert, each with its set-meal items below it; no prices, no
// wait tags, no selection.
ListView {
    id: list
    objectName: "dinnerReadyAlertGoodsList"

    property var rows: []

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: rows

    delegate: Column {
        id: block
        required property var modelData
        required property int index
        objectName: "dinnerReadyLine" + index
        width: list.width
        ShoppingCartItem {
            width: parent.width
            goodsName: block.modelData.goodsName
            quantityText: block.modelData.quantityText
            methodText: block.modelData.methodText
            attachText: block.modelData.attachText
            remark: block.modelData.remark
            isPackage: block.modelData.isPackage
            gift: block.modelData.gift
            showPropertyTag: block.modelData.showPropertyTag
            showMethodTag: block.modelData.showMethodTag
            showAttachTag: block.modelData.showAttachTag
        }
        Repeater {
            model: block.modelData.subs
            ShoppingCartSubItem {
                required property var modelData
                width: block.width
                goodsName: modelData.goodsName
                quantityText: modelData.quantityText
                methodText: modelData.methodText
                attachText: modelData.attachText
                showPropertyTag: modelData.showPropertyTag
                showMethodTag: modelData.showMethodTag
                showAttachTag: modelData.showAttachTag
            }
        }
    }
}
