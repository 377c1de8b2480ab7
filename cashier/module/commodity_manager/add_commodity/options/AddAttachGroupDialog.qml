import QtQuick
import Cashier.Kit
import Cashier.CommodityManager

// The library's creation dialog of a new add-on group.
GoodsOptionCreate {
    objectName: "addAttachGroupDialog"
    required logic
    titleKey: "commodity_newAddAttachGroup"
    nameKey: "commodity_AttachGroupName"
    priceKey: ""
}
