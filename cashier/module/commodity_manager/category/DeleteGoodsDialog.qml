import QtQuick
import Cashier.Kit
import Cashier.CommodityManager

// Asks before one goods item is deleted.
GoodsConfirmDialogFrame {
    objectName: "deleteGoodsDialog"
    property string spuId: ""
    property QtObject logic: Controllers.find("CommodityManagerMainLogic")
    title: qsTrId("commodity_deleteProduct")
    question: qsTrId("commodity_makeSureDeleteProduct")
    onDetermined: if (logic) logic.confirmDeleteGoods(spuId)
}
