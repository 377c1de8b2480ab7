import QtQuick
import Cashier.Kit
import Cashier.CommodityManager

// Asks before one goods item is put off sale (it is on sale) or on sale (any other status).
GoodsConfirmDialogFrame {
    objectName: "changeGoodStatusDialog"
    property var goods
    property QtObject logic: Controllers.find("CommodityManagerMainLogic")
    readonly property string action: logic ? logic.goodStateOf(goods) : ""
    title: action + " " + qsTrId("commodity_commodity")
    question: qsTrId("commodity_makeSure") + " " + action + " " + qsTrId("commodity_currentProduct")
    onDetermined: if (logic) logic.confirmChangeGoodStatus(goods)
}
