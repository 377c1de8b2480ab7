import QtQuick
import Cashier.Access
import Cashier.Kit
import Cashier.OperationPanel

// The picker's quantity column: the selected line's stepper above "delete".
Rectangle {
    id: panel
    objectName: "accessOperationPanelMain"
    property NewDepositMainLogic logic: null
    color: Theme.white
    border.width: 1
    border.color: Theme.divider

    Column {
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: ScreenScale.w(14) }
        spacing: ScreenScale.w(14)
        AccessOperationCount {
            width: parent.width
            logic: panel.logic
        }
        OperationPanelButton {
            objectName: "accessOperationDelete"
            caption: qsTrId("delete")
            hasAction: panel.logic !== null && panel.logic.count > 0
            onPressed: panel.logic.deleteStoreSkuList()
        }
    }
}
