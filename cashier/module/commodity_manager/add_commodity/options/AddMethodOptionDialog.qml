import QtQuick
import Cashier.Kit
import Cashier.CommodityManager

// The library's creation dialog of a new practice in the library's current group.
GoodsOptionCreate {
    objectName: "addMethodOptionDialog"
    required logic
    titleKey: "commodity_newAddMethodOptional"
    nameKey: "commodity_methodOptionalName"
    priceKey: "commodity_addPrice"
}
