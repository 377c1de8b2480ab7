import QtQuick
import Cashier.Kit
import Cashier.CommodityManager

// The shop's practice library for the goods being edited.
GoodsOptionsLibrary {
    objectName: "addMethodDialog"
    required logic
    titleKey: "commodity_addMethod"
    newTileKey: "product_cook_add"
    shrinkNames: true
}
