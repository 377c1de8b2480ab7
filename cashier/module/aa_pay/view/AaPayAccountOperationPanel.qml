import QtQuick
import Cashier.DineInCheckout
import Cashier.Kit
import Cashier.OperationPanel

// The operation column of a split order: the checkout panel's buttons, those that change goods,
// table or order refused while any bill has payments, the discount only for a bill without
// payments, and "aa_edit_split" back into the split editor. In batch mode the gift, return and
// discount buttons go.
Item {
    id: panel
    objectName: "aaPayAccountOperationPanel"

    property AccountOperationPanelLogic logic: Controllers.find("AccountOperationPanelLogic")
    readonly property bool batch: logic ? logic.inBatchOperation : false

    Component.onCompleted: if (logic) logic.panelContext = panel

    AaPayOperationPanelState { id: rules }

    Rectangle { width: 1; height: parent.height; color: Theme.divider }
    Rectangle { anchors.right: parent.right; width: 1; height: parent.height; color: Theme.divider }

    component Gap: Item {
        readonly property bool operationPanelGap: true
        property real units: 4
        property bool shown: true
        width: parent ? parent.width : 0
        height: shown ? units * ScreenScale.factor : 0
    }

    OperationPanelButtons {
        id: scroller
        anchors.fill: parent
        Gap { units: 15 }
        OperationPanelButton {
            objectName: "aaGiftButton"
            visible: !panel.batch
            caption: panel.logic ? panel.logic.giftTitle : ""
            onPressed: rules.giftTapped()
        }
        Gap { shown: !panel.batch }
        OperationPanelButton {
            objectName: "aaReturnButton"
            visible: !panel.batch
            caption: qsTrId("refundDishes")
            onPressed: rules.returnTapped()
        }
        Gap { shown: !panel.batch }
        OperationPanelButton {
            objectName: "dinnerReadyButton"
            visible: panel.logic ? panel.logic.showServing : false
            caption: qsTrId("dinner_ready_title")
            hasAction: panel.logic ? panel.logic.dinnerReadyEnabled : false
            onPressed: panel.logic.dinnerReadyTapped()
        }
        OperationPanelButton {
            objectName: "dinnerExpediteButton"
            visible: panel.logic ? panel.logic.showServing : false
            caption: qsTrId("dinner_expedite_title")
            hasAction: panel.logic ? panel.logic.dinnerExpediteEnabled : false
            onPressed: panel.logic.dinnerExpediteTapped()
        }
        OperationPanelButton {
            objectName: "aaDiscountButton"
            visible: !panel.batch
            caption: panel.logic ? panel.logic.discountTitle : ""
            hasAction: rules.discountEnabled
            onPressed: rules.discountTapped()
        }
        Gap { shown: !panel.batch }
        OperationPanelButton {
            objectName: "aaBatchButton"
            caption: panel.logic ? panel.logic.batchTitle : ""
            hasAction: panel.logic ? panel.logic.batchEnabled : false
            onPressed: panel.logic.batchOperation()
        }
        Gap {}
        OperationPanelButton {
            objectName: "aaTableChangeButton"
            caption: qsTrId("tableChange")
            hasAction: panel.logic ? panel.logic.tableEnabled : false
            onPressed: rules.tableChangeTapped()
        }
        Gap {}
        OperationPanelButton {
            objectName: "aaCancelOrderButton"
            caption: qsTrId("cancelOrder")
            onPressed: rules.cancelOrderTapped()
        }
        Gap {}
        OperationPanelButton {
            objectName: "aaEditSplitButton"
            caption: qsTrId("aa_edit_split")
            onPressed: rules.editSplitTapped()
        }
        Gap { units: 15 }
    }
}
