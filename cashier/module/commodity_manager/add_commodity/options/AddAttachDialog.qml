import QtQuick
import Cashier.Kit
import Cashier.CommodityManager

// The shop's add-on library for the goods being edited.
GoodsOptionsLibrary {
    objectName: "addAttachDialog"
    required logic
    titleKey: "commodity_addAttach"
    newTileKey: "commodity_newBuild"
}
