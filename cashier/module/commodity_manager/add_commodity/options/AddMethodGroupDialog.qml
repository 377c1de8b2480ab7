import QtQuick
import Cashier.Kit
import Cashier.CommodityManager

// The library's creation dialog of a new practice group.
GoodsOptionCreate {
    objectName: "addMethodGroupDialog"
    logic: Controllers.find("AddMethodLogic")
    titleKey: "commodity_newAddMethodGroup"
    nameKey: "commodity_methodGroupName"
    priceKey: ""
}
