import QtQuick
import Cashier.DineIn
import Cashier.Kit

// The tables to settle of the area shown in the picking dialog; a tap selects the table to move
// (change) or adds or removes a table of the combination.
ChangeCombineTileGrid {
    id: list
    property var logic: Controllers.find("ChangeCombineTableLogic")
    property bool combine: false
    property var preSelected: undefined
    objectName: "ChangeCombineTableList"
    cards: logic ? (logic.revision, logic.pickCards(preSelected)) : []
    caption: combine ? qsTrId("tableCombine") : qsTrId("tableChange")
    emptyText: combine ? qsTrId("tableCombineNoneTableToCombineTips") : qsTrId("tableChangeNoneTableToChangeTips")
    onPicked: index => {
        if (!logic)
            return
        if (combine)
            logic.combineTableSelect(index)
        else
            logic.changeTableSelect(index)
    }
}
