import QtQuick
import Cashier.DineIn
import Cashier.Kit

// The tables chosen for a combination; one of them is the target the others merge into.
ChangeCombineTileGrid {
    id: list
    property var logic: Controllers.find("ChangeCombineTableLogic")
    objectName: "SelectToCombineTableList"
    cards: logic ? (logic.revision, logic.combineTargetCards()) : []
    caption: qsTrId("tableSelectToCombineTableCurrentTips")
    onPicked: index => { if (logic) logic.combineToTableSelect(index) }
}
