import QtQuick
import Cashier.Kit
import Cashier.CommodityManager

// Asks before one goods item is put off sale (it is on sale) or on sale (any other status).
GoodsConfirmDialogFrame {
    objectName: "changeGoodStatusDialog"
    required property var goods
    required property CommodityManagerMainLogic pageLogic
    readonly property string action: pageLogic ? pageLogic.goodStateOf(goods) : ""
    title: action + " " + qsTrId("commodity_commodity")
    question: qsTrId("commodity_makeSure") + " " + action + " " + qsTrId("commodity_currentProduct")
    onDetermined: if (pageLogic) pageLogic.confirmChangeGoodStatus(goods)
}
