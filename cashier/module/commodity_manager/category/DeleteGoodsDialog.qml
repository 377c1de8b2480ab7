import QtQuick
import Cashier.Kit
import Cashier.CommodityManager

// Asks before one goods item is deleted.
GoodsConfirmDialogFrame {
    objectName: "deleteGoodsDialog"
    required property string spuId
    required property CommodityManagerMainLogic pageLogic
    title: qsTrId("commodity_deleteProduct")
    question: qsTrId("commodity_makeSureDeleteProduct")
    onDetermined: if (pageLogic) pageLogic.confirmDeleteGoods(spuId)
}
