import QtQuick
import Cashier.DineIn
import Cashier.Kit

// The free tables of the area shown in the change's target dialog; one of them is the target.
ChangeCombineTileGrid {
    id: list
    property var logic: Controllers.find("ChangeCombineTableLogic")
    objectName: "SelectToChangeTableList"
    cards: logic ? (logic.revision, logic.changeTargetCards()) : []
    caption: qsTrId("tableSelectToChangeTableCurrentTips")
    onPicked: index => { if (logic) logic.changeToTableSelect(index) }
}
