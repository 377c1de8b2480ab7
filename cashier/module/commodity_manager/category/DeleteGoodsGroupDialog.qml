import QtQuick
import Cashier.Kit
import Cashier.CommodityManager

// Asks before the page's selected classification is deleted.
GoodsConfirmDialogFrame {
    objectName: "deleteGoodsGroupDialog"
    required property CommodityManagerMainLogic pageLogic
    title: qsTrId("commodity_deleteClassification")
    question: qsTrId("commodity_makeSureDeleteClassification")
    onDetermined: if (pageLogic) pageLogic.confirmDeleteGoodsGroup()
}
