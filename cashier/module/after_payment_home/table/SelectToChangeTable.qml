import QtQuick
import Cashier.DineIn
import Cashier.Kit

// The target of a change of table: a free table, area by area. Opened by the picking dialog or by
// the checkout of the table (`fromCheckout`).
ChangeCombineDialogFrame {
    id: dialog
    property bool fromCheckout: false
    property var logic: Controllers.find("ChangeCombineTableLogic")
    objectName: "selectToChangeTable"
    title: qsTrId("tableSelectToChangeTableTitle")
    secondLabel: qsTrId("cancel")
    primaryLabel: qsTrId("tableChangeCombineConfirm")
    onCloseTapped: Dialogs.closeSelf(dialog)
    onSecondTapped: Dialogs.closeSelf(dialog)
    onPrimaryTapped: if (logic) logic.tapConfirmChange(fromCheckout)

    SelectToChangeTableHead {
        id: head
        width: parent.width
        logic: dialog.logic
        u: dialog.u
    }
    SelectToChangeTableList {
        y: head.height + 8 * dialog.u
        width: parent.width
        height: parent.height - y
        logic: dialog.logic
        u: dialog.u
    }
}
