import QtQuick
import Cashier.Kit
import Cashier.CommodityManager

// Asks before the page's selected classification is deleted.
GoodsConfirmDialogFrame {
    objectName: "deleteGoodsGroupDialog"
    property QtObject logic: Controllers.find("CommodityManagerMainLogic")
    title: qsTrId("commodity_deleteClassification")
    question: qsTrId("commodity_makeSureDeleteClassification")
    onDetermined: if (logic) logic.confirmDeleteGoodsGroup()
}
