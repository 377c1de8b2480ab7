import QtQuick
import Cashier.Kit
import Cashier.CommodityManager

// The library's creation dialog of a new practice group.
GoodsOptionCreate {
    objectName: "addMethodGroupDialog"
    required logic
    titleKey: "commodity_newAddMethodGroup"
    nameKey: "commodity_methodGroupName"
    priceKey: ""
}
