import QtQuick
import Cashier.Kit
import Cashier.CommodityManager

// The library's creation dialog of a new practice in the library's current group.
GoodsOptionCreate {
    objectName: "addMethodOptionDialog"
    logic: Controllers.find("AddMethodLogic")
    titleKey: "commodity_newAddMethodOptional"
    nameKey: "commodity_methodOptionalName"
    priceKey: "commodity_addPrice"
}
