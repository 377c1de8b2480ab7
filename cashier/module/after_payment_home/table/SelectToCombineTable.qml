import QtQuick
import Cashier.DineIn
import Cashier.Kit

// The target of a combination among the chosen tables; back returns to the picking dialog.
ChangeCombineDialogFrame {
    id: dialog
    property var logic: Controllers.find("ChangeCombineTableLogic")
    objectName: "selectToCombineTable"
    title: qsTrId("tableSelectToCombineTableTitle")
    secondLabel: qsTrId("tableChangeCombineBackStep")
    primaryLabel: qsTrId("tableChangeCombineConfirm")
    onCloseTapped: Dialogs.closeSelf(dialog)
    onSecondTapped: Dialogs.closeSelf(dialog)
    onPrimaryTapped: if (logic) logic.tapConfirmCombine()

    SelectToCombineTableList {
        width: parent.width
        height: parent.height
        logic: dialog.logic
        u: dialog.u
    }
}
