import QtQuick
import Cashier.DineIn
import Cashier.Kit

// The first dialog of changing or combining tables: the tables waiting for settlement, area by
// area; "nextStep" leads to the target dialog of the operation.
ChangeCombineDialogFrame {
    id: dialog
    property bool combine: false
    property var preSelected: undefined
    property var logic: Controllers.find("ChangeCombineTableLogic")
    objectName: "selectNeedChangeTable"
    title: combine ? qsTrId("tableNeedSelectCombineTableTitle") : qsTrId("tableNeedSelectChangeTableTitle")
    secondLabel: qsTrId("cancel")
    primaryLabel: qsTrId("nextStep")
    onCloseTapped: Dialogs.closeSelf(dialog)
    onSecondTapped: Dialogs.closeSelf(dialog)
    onPrimaryTapped: if (logic) logic.tapNextStep(combine)

    ChangeCombineTableHead {
        id: head
        width: parent.width
        logic: dialog.logic
        u: dialog.u
    }
    ChangeCombineTableList {
        y: head.height + 8 * dialog.u
        width: parent.width
        height: parent.height - y
        logic: dialog.logic
        combine: dialog.combine
        preSelected: dialog.preSelected
        u: dialog.u
    }
}
