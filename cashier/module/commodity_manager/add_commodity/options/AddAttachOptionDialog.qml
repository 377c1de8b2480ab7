import QtQuick
import Cashier.Kit
import Cashier.CommodityManager

// The library's creation dialog of a new add-on in the library's current group.
GoodsOptionCreate {
    objectName: "addAttachOptionDialog"
    required logic
    titleKey: "commodity_newAddAttachOption"
    nameKey: "commodity_attachOptionName"
    priceKey: "commodity_attachPrice"
}
